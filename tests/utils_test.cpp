// The utilities: data paths, number text, random numbers, elapsed time and log lines.
#include <gtest/gtest.h>
#include <sparkfield/core/ofLog.h>
#include <sparkfield/utils/ofDataPath.h>
#include <sparkfield/utils/ofElapsedTime.h>
#include <sparkfield/utils/ofRandom.h>
#include <sparkfield/utils/ofToString.h>
#include <sparkfield/window/ofContentScale.h>
#include <sparkfield/window/ofFrameRateMeter.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "support/CaptureStdout.h"
#include "support/SizedWindow.h"
#include "support/TemporaryDataFolder.h"

using sparkfield::ofFrameRateMeter;
using sparkfield::ofWindowToFramebuffer;

TEST(DataPath, MapsNamesIntoTheDataFolder) {
    // The table fixes which names stay as they are: one starting with a slash, one with a colon
    // after a drive letter, and one already under "data/". That last match respects case and needs
    // the slash, so "Data/readme.txt" and plain "data" still get the prefix. A lone leading
    // backslash counts as relative.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"readme.txt", "data/readme.txt"},
        {"/tmp/x.txt", "/tmp/x.txt"},
        {"C:\\x.txt", "C:\\x.txt"},
        {"data/readme.txt", "data/readme.txt"},
        {"Data/readme.txt", "data/Data/readme.txt"},
        {"data", "data/data"},
        {"a", "data/a"},
        {"\\x.txt", "data/\\x.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(ofDataPath(c.name), c.expected) << c.name;
}

TEST(DataPath, MakesAbsolutePathsFromTheWorkingDirectory) {
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(ofDataPath("readme.txt", true), cwd + "/data/readme.txt");
    EXPECT_EQ(ofDataPath("/tmp/x.txt", true), "/tmp/x.txt");
}

TEST(ToString, WritesIntegersInPlainDecimal) {
    EXPECT_EQ(ofIntToString(0), "0");
    EXPECT_EQ(ofIntToString(-5), "-5");
    EXPECT_EQ(ofIntToString(400), "400");
    EXPECT_EQ(ofIntToString(INT_MIN), "-2147483648");
}

// The float nearest to 29.97 is about 29.96999931, so seven decimals must give 29.9699993 and not
// 29.9700000. 1e20 is too large for a 64-bit integer, which rules out a detour through one, and a
// negative count of decimals acts as zero: 0.125 with -3 becomes "0".
TEST(ToString, WritesRealsWithFixedDecimalsFromTheExactValue) {
    EXPECT_EQ(ofRealToString(30.0, 7), "30.0000000");
    EXPECT_EQ(ofRealToString(29.97f, 7), "29.9699993");
    EXPECT_EQ(ofRealToString(30.0, 0), "30");
    EXPECT_EQ(ofRealToString(-2.5f, 2), "-2.50");
    EXPECT_EQ(ofRealToString(1e20, 1), "100000000000000000000.0");
    EXPECT_EQ(ofRealToString(0.125, -3), "0");
}

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { useWindowOfSize(1280, 720); }
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    ofSeedRandom(1234);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(ofRandomSigned());
    ofSeedRandom(1234);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ofRandomSigned(), first[i]);
}

TEST_F(RandomTest, ZeroSizeGivesZeroWithoutTakingADraw) {
    ofSeedRandom(99);
    // This is the first value after seed 99. Had either zero-size call below advanced the
    // generator, the last check would compare it with a later value of the sequence.
    const float expected = ofRandomSigned();
    ofSeedRandom(99);
    useWindowOfSize(0, 0);
    EXPECT_EQ(ofRandomAcrossWidth(), 0.0f);
    EXPECT_EQ(ofRandomAcrossHeight(), 0.0f);
    EXPECT_EQ(ofRandomSigned(), expected);
}

TEST_F(RandomTest, DrawsCoverFifteenBitsUniformly) {
    // A window 32768 wide scales a draw by exactly 1, so the results are the raw draws.
    useWindowOfSize(32768, 720);
    ofSeedRandom(7);
    std::set<float> seen;
    // A million draws give each of the 32768 values about 30 chances, so a value that can occur is
    // hardly ever missed, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 1000000; ++i) {
        const float draw = ofRandomAcrossWidth();
        ASSERT_EQ(draw, static_cast<float>(static_cast<int>(draw)));
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 32768u);
    EXPECT_EQ(*seen.begin(), 0.0f);
    EXPECT_EQ(*seen.rbegin(), 32767.0f);
}

TEST_F(RandomTest, AcrossWidthAndHeightStayBelowTheSize) {
    ofSeedRandom(3);
    float largestX = 0, largestY = 0;
    for (int i = 0; i < 200000; ++i) {
        const float x = ofRandomAcrossWidth(), y = ofRandomAcrossHeight();
        ASSERT_GE(x, 0.0f);
        ASSERT_GE(y, 0.0f);
        largestX = std::max(largestX, x);
        largestY = std::max(largestY, y);
    }
    // The top draw is 32767 of 32768 steps, so the largest x is 1279.9609375. Both products fit
    // the 24 significant bits of a float, which is why exact comparison works.
    EXPECT_EQ(largestX, 1280.0f * 32767 / 32768);
    EXPECT_EQ(largestY, 720.0f * 32767 / 32768);
}

TEST_F(RandomTest, SignedDrawsRunFromMinusOneToJustBelowOne) {
    ofSeedRandom(11);
    float lowest = 1, highest = -1;
    for (int i = 0; i < 1000000; ++i) {
        const float value = ofRandomSigned();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Multiplying by 16384, a power of two, loses nothing in a float, so a whole result shows
        // that the value sits on a grid of 1/16384. The grid runs from -16384/16384 = -1 to
        // 16383/16384 = 0.99993896484375.
        ASSERT_EQ(value * 16384, static_cast<float>(static_cast<int>(value * 16384)));
    }
    EXPECT_EQ(lowest, -1.0f);
    EXPECT_EQ(highest, 0.99993896484375f);
}

// The difference is taken in unsigned 32-bit arithmetic and read as signed: from 0xFFFFFF00 to
// 0x100 it is 0x200 = 512, straight across the wrap. An interval from 2^31 ms (about 24.9 days) up
// to the full wrap therefore comes out negative, as the INT_MIN row shows.
TEST(ElapsedTime, DifferencesWrapModuloTwoToThe32) {
    const struct {
        std::uint32_t start, now;
        int millis;
        float seconds;
    } cases[] = {
        {0, 1500, 1500, 1.5f},
        {0xFFFFFF00u, 0x100u, 512, 0.512f},
        {0, 0x7FFFFFFFu, INT_MAX, 2147483.647f},
        {0, 0x80000000u, INT_MIN, -2147483.648f},
        {7, 7, 0, 0.0f},
        {10, 5, -5, -0.005f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ofMillisBetween(c.start, c.now), c.millis) << c.start << " " << c.now;
        EXPECT_EQ(ofSecondsBetween(c.start, c.now), c.seconds) << c.start << " " << c.now;
    }
}

TEST(ElapsedTime, CountsFromTheLastReset) {
    // Without the reset the clock would already stand at 20 or more after this pause, so the
    // reading below 20 can only come from ofResetElapsedTime.
    ofPauseMillis(20);
    EXPECT_GE(ofElapsedMillis(), 20);
    ofResetElapsedTime();
    EXPECT_LT(ofElapsedMillis(), 20);
    ofPauseMillis(15);
    EXPECT_GE(ofElapsedMillis(), 15);
    EXPECT_GE(ofElapsedSeconds(), 0.015f);
}

class LogTest : public ::testing::Test {
protected:
    // The threshold and the channel outlast a test. TearDown also runs after a failed assertion,
    // so no later test inherits a changed threshold or a channel whose captured local variables
    // are gone.
    void TearDown() override {
        ofSetLogThreshold(OF_WARNING);
        ofSetLogChannel(nullptr);
    }
};

TEST_F(LogTest, StartingThresholdWritesWarningsAndWorse) {
    const std::string written = captureStdout([] {
        ofLogf(OF_VERBOSE, "verbose");
        ofLogf(OF_NOTICE, "notice");
        ofLogf(OF_WARNING, "count %d", 5);
        ofLogf(OF_ERROR, "error");
        ofLogText(OF_FATAL_ERROR, "fatal");
    });
    EXPECT_EQ(written, "OF_WARNING: count 5\nOF_ERROR: error\nOF_FATAL_ERROR: fatal\n");
}

TEST_F(LogTest, AFormatEndingInANewlineLeavesAnEmptyLine) {
    EXPECT_EQ(captureStdout([] { ofLogf(OF_ERROR, "game mode error: selected format (%s) not available \n", "x"); }),
              "OF_ERROR: game mode error: selected format (x) not available \n\n");
}

TEST_F(LogTest, ThresholdDecidesAndOddLevelsHaveNoPrefix) {
    // A line passes when its level equals or exceeds the threshold: 5 passes at 5 and -3 at -3,
    // while -1 at 0 and -4 at -3 are dropped. Levels 5, 7 and -3 have no name, so their text
    // stands alone.
    const std::string written = captureStdout([] {
        ofSetLogThreshold(0);
        ofLogf(OF_VERBOSE, "v");
        ofLogf(-1, "dropped");
        ofSetLogThreshold(5);
        ofLogf(OF_FATAL_ERROR, "dropped");
        ofLogf(5, "five");
        ofLogText(7, "seven");
        ofSetLogThreshold(-3);
        ofLogf(-3, "minus three");
        ofLogf(-4, "dropped");
    });
    EXPECT_EQ(written, "OF_VERBOSE: v\nfive\nseven\nminus three\n");
}

TEST_F(LogTest, TextIsWrittenLiterally) {
    // The text must not be treated as a format: %d and %s have no arguments here, and expanding
    // them would be undefined behaviour.
    EXPECT_EQ(captureStdout([] { ofLogText(OF_WARNING, "100%d done %s"); }), "OF_WARNING: 100%d done %s\n");
}

TEST_F(LogTest, AChannelReceivesThePassingLinesAndAnEmptyOnePutsBackStandardOutput) {
    std::vector<std::pair<int, std::string>> received;
    const std::string written = captureStdout([&] {
        ofSetLogChannel([&](int level, const std::string& message) { received.emplace_back(level, message); });
        ofLogf(OF_NOTICE, "dropped");
        ofLogf(OF_WARNING, "count %d of %s", 5, std::string(300, 'x').c_str());
        ofLogText(7, "100%d");
        ofLogf(OF_ERROR, "%s", "");
        ofSetLogChannel(nullptr);
        ofLogf(OF_ERROR, "back");
    });
    EXPECT_EQ(written, "OF_ERROR: back\n");
    const std::vector<std::pair<int, std::string>> expected{
        {OF_WARNING, "count 5 of " + std::string(300, 'x')}, {7, "100%d"}, {OF_ERROR, ""}};
    EXPECT_EQ(received, expected);
}

// A channel that clears or replaces the channel, or logs, while it runs: the running function stays alive until
// it returns (its captured text is read after the change), and its own lines go to standard output.
TEST_F(LogTest, AChannelMayReplaceItselfAndLogWhileItRuns) {
    std::vector<std::string> received;
    const std::string written = captureStdout([&] {
        const std::string name(64, 'n');  // on the heap, inside the function object
        ofSetLogChannel([&received, name](int, const std::string& message) {
            ofSetLogChannel(nullptr);
            ofLogf(OF_ERROR, "inside %s", message.c_str());
            received.push_back(name + message);
        });
        // While handling "first" the channel removes itself, so its own "inside first" and the
        // next line, "second", both go to standard output.
        ofLogText(OF_ERROR, "first");
        ofLogText(OF_ERROR, "second");
        ofSetLogChannel([&received](int, const std::string& message) {
            ofLogText(OF_WARNING, "nested " + message);
            ofSetLogChannel([&received](int, const std::string& m) { received.push_back("replacement " + m); });
            received.push_back(message);
        });
        // "third" is still finished by the channel that installs its successor; only "fourth"
        // reaches the replacement.
        ofLogText(OF_ERROR, "third");
        ofLogText(OF_ERROR, "fourth");
    });
    EXPECT_EQ(written, "OF_ERROR: inside first\nOF_ERROR: second\nOF_WARNING: nested third\n");
    const std::vector<std::string> expected{std::string(64, 'n') + "first", "third", "replacement fourth"};
    EXPECT_EQ(received, expected);
}

TEST(ToString, NumberTextIgnoresTheProcessLocale) {
    // A German locale, made for this test (the machine need not have it installed), writes 1,5 through printf.
    const TemporaryDataFolder folder;
    const std::filesystem::path locales = folder.directory();
    ASSERT_EQ(
        std::system(("localedef -i de_DE -f UTF-8 " + (locales / "de_DE.UTF-8").string() + " 2>/dev/null").c_str()), 0);
    // The C library looks at LOCPATH when it loads a locale, so it has to be set before setlocale.
    setenv("LOCPATH", locales.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    char printed[8];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    // Without this check the test could pass with no comma locale in force and prove nothing.
    ASSERT_STREQ(printed, "1,5");

    EXPECT_EQ(ofRealToString(29.97f, 7), "29.9699993");
    EXPECT_EQ(ofRealText(-2.5, 2).view(), "-2.50");
    EXPECT_EQ(ofIntToString(1234567), "1234567");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

TEST(FrameRateMeter, StaysExactHoweverLongTheProgramRuns) {
    // Frames at 30 per second (33, 33 and 34 ms) from clock readings at the start, after 13 days, at the 2^31 ms
    // step where signed readings turn negative, and across the 2^32 ms wrap.
    for (const std::uint32_t start : {0u, 13u * 24 * 3600 * 1000, 0x7FFFFF00u, 0xFFFFFF00u}) {
        ofFrameRateMeter meter;
        // This reading is the baseline for the first period. It is counted as well, which makes
        // 301 completions after 300 rounds of the loop.
        meter.frameCompleted(start);
        meter.startFrom(30.0f);
        std::uint32_t now = start;
        for (int frame = 0; frame < 300; ++frame) {
            const std::uint32_t period = frame % 3 == 2 ? 34 : 33;
            now += period;
            meter.frameCompleted(now);
            ASSERT_EQ(meter.lastFrameSeconds(), period / 1000.0) << start << " frame " << frame;
        }
        // A single period gives 30.3 or 29.4 frames per second, and the last one, 34 ms, would
        // miss the tolerance, so the rate has to be smoothed over several frames.
        EXPECT_NEAR(meter.rate(), 30.0f, 0.3f) << start;
        EXPECT_EQ(meter.framesCompleted(), 301);
    }
}

TEST(FrameRateMeter, TwoFramesWithinOneMillisecondLeaveTheRate) {
    ofFrameRateMeter meter;
    EXPECT_EQ(meter.rate(), 60.0f);
    meter.frameCompleted(50);
    const float rate = meter.rate();
    // A period of zero has no finite rate, so the meter keeps the one it had but still reports the
    // last frame as 0 seconds long.
    meter.frameCompleted(50);
    EXPECT_EQ(meter.rate(), rate);
    EXPECT_EQ(meter.lastFrameSeconds(), 0.0);
}

TEST(ContentScale, WindowPositionsBecomeFramebufferPixels) {
    struct Case {
        double position;
        int windowExtent, framebufferExtent, pixel;
    };
    // The position is scaled before its fraction is dropped: 100.75 * 1280 / 640 = 201.5 gives
    // 201, whereas dropping it first would give 200. A window extent of 0 yields 0 instead of a
    // division by zero.
    const Case cases[] = {
        {0.0, 640, 640, 0},      {639.5, 640, 640, 639},    // no scale: the pixel the position falls in
        {100.0, 640, 1280, 200}, {100.75, 640, 1280, 201},  // twice as many pixels as window units
        {-0.5, 640, 1280, -1},                              // left of the window stays left of it
        {10.0, 0, 0, 0},                                    // a window of no extent
    };
    for (const Case& c : cases)
        EXPECT_EQ(ofWindowToFramebuffer(c.position, c.windowExtent, c.framebufferExtent), c.pixel)
            << c.position << " in " << c.windowExtent << " to " << c.framebufferExtent;
}
