// The frame loop every window runs, without a display: a window over a headless toolkit that records what the core
// asks of it, and a loop on a clock of the test's own. The order of the start and the steps, pacing (in
// fractions of a millisecond), the first-frame gate, mode switches, and the end of a scripted run.
#include <Poco/Delegate.h>
#include <gtest/gtest.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/window/ofAppCoreWindow.h>
#include <sparkfield/window/ofFrameLoop.h>
#include <sparkfield/window/ofScriptedRun.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/CaptureStdout.h"

namespace {

// A toolkit with no display: it records what the core asks of it, in order, and reports what a test makes up.
class HeadlessToolkit : public ofWindowToolkit {
public:
    void open(int width, int height, int mode, ofWindowReports& windowReports) override {
        reports = &windowReports;
        reports->opened(mode, width, height, width, height);
    }
    void installCallbacks() override {}
    // The first poll reports the window's size, as a toolkit does.
    void poll() override {
        if (!sizeReported) reports->resized(640, 480);
        sizeReported = true;
    }
    void swapBuffers() override { asked += "swap;"; }
    ofPoint place() override { return where; }
    void moveTo(int x, int y) override { where = ofPoint(static_cast<float>(x), static_cast<float>(y), 0.0f); }
    void sizeWindow(int width, int height) override {
        asked += "size " + std::to_string(width) + "x" + std::to_string(height) + ";";
    }
    ofPoint screenSize() override { return ofPoint(1280.0f, 720.0f, 0.0f); }
    bool fillScreen() override {
        asked += "fill;";
        return screenToFill;
    }
    void leaveFullScreen(const ofPoint* to, int width, int height) override {
        asked += "leave " +
                 (to ? std::to_string(static_cast<int>(to->x)) + "," + std::to_string(static_cast<int>(to->y))
                     : std::string("in place")) +
                 " " + std::to_string(width) + "x" + std::to_string(height) + ";";
    }
    void showCursor(bool) override {}
    void setTitle(const std::string&) override {}
    void setIcon(const unsigned char*, int, int) override {}
    void setSwapInterval(int) override {}

    ofWindowReports* reports = nullptr;
    bool sizeReported = false;
    std::string asked;
    ofPoint where{100.0f, 50.0f, 0.0f};
    bool screenToFill = true;
};

// A window over the headless toolkit, opened at 640x480; -> reaches the window, .toolkit its toolkit.
struct HeadlessWindow {
    explicit HeadlessWindow(int mode = OF_MODE_WINDOW) {
        auto made = std::make_unique<HeadlessToolkit>();
        HeadlessToolkit& kept = *made;
        window = std::make_unique<ofAppCoreWindow>(std::move(made));
        window->openWindow(640, 480, mode);
        toolkit = &kept;
    }
    ofAppCoreWindow* operator->() { return window.get(); }

    std::unique_ptr<ofAppCoreWindow> window;
    HeadlessToolkit* toolkit = nullptr;
};

// Every callback the loop makes, and every core event it raises, as lines.
std::string said;

class RecordingApp : public ofBaseApp {
public:
    void setup() override { said += "app setup\n"; }
    void update() override { said += "app update\n"; }
    void draw() override { said += "app draw\n"; }
    void windowResized(int width, int height) override {
        said += "app windowResized " + std::to_string(width) + " " + std::to_string(height) + "\n";
    }
    void mousePressed(int x, int y, int button) override {
        said += "app mousePressed " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(button) + "\n";
    }
    void keyPressed(int key) override { said += "app keyPressed " + std::to_string(key) + "\n"; }
};

struct EventLines {
    EventLines() {
        appEvents.setupEvent += Poco::delegate(this, &EventLines::onSetup);
        appEvents.updateEvent += Poco::delegate(this, &EventLines::onUpdate);
        appEvents.drawEvent += Poco::delegate(this, &EventLines::onDraw);
        appEvents.resizeEvent += Poco::delegate(this, &EventLines::onResize);
    }
    ~EventLines() {
        appEvents.setupEvent -= Poco::delegate(this, &EventLines::onSetup);
        appEvents.updateEvent -= Poco::delegate(this, &EventLines::onUpdate);
        appEvents.drawEvent -= Poco::delegate(this, &EventLines::onDraw);
        appEvents.resizeEvent -= Poco::delegate(this, &EventLines::onResize);
    }
    void onSetup(const void*, ofEventArgs&) { said += "event setup\n"; }
    void onUpdate(const void*, ofEventArgs&) { said += "event update\n"; }
    void onDraw(const void*, ofEventArgs&) { said += "event draw\n"; }
    void onResize(const void*, ofResizeEventArgs& size) {
        said += "event resize " + std::to_string(size.width) + " " + std::to_string(size.height) + "\n";
    }
};

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override { said.clear(); }
    EventLines events;
    RecordingApp app;
};

std::uint64_t fakeNow = 0;
std::uint64_t fakeClock() { return fakeNow; }

}  // namespace

TEST_F(FrameLoop, StartsWithSetupAndUpdateThenAlternatesUpdateAndDraw) {
    HeadlessWindow window;
    window->beginFrames(&app);
    for (int frame = 0; frame < 3; ++frame) {
        window->pollEvents();
        window->stepFrame();
    }
    EXPECT_EQ(said,
              "app setup\napp update\nevent setup\nevent update\n"
              "app windowResized 640 480\nevent resize 640 480\n"
              "app draw\nevent draw\napp update\nevent update\n"
              "app draw\nevent draw\napp update\nevent update\n"
              "app draw\nevent draw\n");
    EXPECT_EQ(window.toolkit->asked, "swap;swap;swap;");
    EXPECT_EQ(window->frameCount(), 3);
}

TEST_F(FrameLoop, RaisesEveryEventWithoutAnApplication) {
    HeadlessWindow window;
    window->beginFrames(nullptr);
    window->pollEvents();
    window->stepFrame();
    window->stepFrame();
    EXPECT_EQ(said, "event setup\nevent update\nevent resize 640 480\nevent draw\nevent update\nevent draw\n");
}

// Mouse input counts from the first frame shown on; keys from the start.
TEST_F(FrameLoop, MouseInputBeforeTheFirstFrameIsDropped) {
    HeadlessWindow window;
    window->beginFrames(&app);
    window.toolkit->reports->buttonDown(0, 50, 60);
    window.toolkit->reports->keyDown('k', 45);
    said.clear();
    window->stepFrame();
    window.toolkit->reports->buttonDown(2, 7, 8);
    EXPECT_EQ(said, "app draw\nevent draw\napp mousePressed 7 8 2\n");
    EXPECT_FALSE(window->mouseButtonIsDown(0));
    EXPECT_TRUE(window->mouseButtonIsDown(2));
    EXPECT_TRUE(window->keyIsDown('k'));
}

// Microseconds: the clock of each update, then of the moment asked about.
struct PacingCase {
    const char* name;
    float framesPerSecond;
    std::vector<std::uint64_t> updatesAt;
    std::uint64_t now;
    int millisUntilDue;
};

void PrintTo(const PacingCase& pacing, std::ostream* out) { *out << pacing.name; }

class Pacing : public ::testing::TestWithParam<PacingCase> {};

// Updates at given times, then the clock moves on: how long until the next is due, in whole milliseconds rounded up.
TEST_P(Pacing, SaysHowLongUntilTheNextUpdateIsDue) {
    const PacingCase& pacing = GetParam();
    sparkfield::ofFrameLoop loop(fakeClock);
    loop.setTargetFrameRate(pacing.framesPerSecond);
    loop.start(nullptr, 0);
    EXPECT_EQ(loop.millisUntilDue(), 0) << "the first update after the start is never delayed";
    for (const std::uint64_t at : pacing.updatesAt) {
        fakeNow = at;
        loop.update();
    }
    fakeNow = pacing.now;
    EXPECT_EQ(loop.millisUntilDue(), pacing.millisUntilDue);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, Pacing,
    ::testing::Values(PacingCase{"right_after_an_update_a_whole_period", 30.0f, {1000000}, 1000000, 34},
                      PacingCase{"part_of_the_period_gone", 30.0f, {1000000}, 1020000, 14},
                      PacingCase{"due_when_the_period_is_over", 30.0f, {1000000}, 1033334, 0},
                      PacingCase{"a_fraction_of_a_millisecond_left_is_a_whole_one", 30.0f, {1000000}, 1033000, 1},
                      PacingCase{"a_slow_frame_is_followed_at_once", 30.0f, {1000000}, 1500000, 0},
                      PacingCase{"no_target_no_wait", 0.0f, {1000000}, 1000000, 0},
                      // 60 a second is 16 2/3 ms, not 16: after three updates on time the fourth is due at 50 ms.
                      PacingCase{"sixty_keeps_the_fraction", 60.0f, {0, 16667, 33334}, 49000, 1},
                      PacingCase{"sixty_after_three_periods", 60.0f, {0, 16667, 33334}, 50000, 0},
                      // An update woken late by 0.9 ms is followed sooner by as much (due at 13.9 ms, not 14.8): the
                      // rate stays the one asked for.
                      PacingCase{"a_late_wake_is_made_up", 144.0f, {0, 7844}, 13000, 1},
                      // Of a later update a millisecond is made up, so that no period after it is much shorter
                      // than asked: late by 5 ms, or by a slow frame's 67 ms.
                      PacingCase{"a_late_update_makes_up_a_millisecond", 30.0f, {0, 38333}, 38333, 33},
                      PacingCase{"a_slow_frame_makes_up_a_millisecond", 30.0f, {0, 100000}, 100000, 33},
                      // A host that steps before the update is due does not push the next one further away.
                      PacingCase{"an_early_step_starts_the_periods_again", 30.0f, {0, 1000, 2000, 3000}, 3000, 34},
                      // A rate of one frame an hour is paced as one a minute.
                      PacingCase{"periods_above_a_minute_are_a_minute", 1.0f / 3600.0f, {0}, 0, 60000}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

TEST(FrameLoopPacing, ARateThatIsNoRateIsOneLineAndKeepsThePacing) {
    sparkfield::ofFrameLoop loop(fakeClock);
    loop.setTargetFrameRate(30.0f);
    loop.start(nullptr, 0);
    fakeNow = 2000000;
    loop.update();
    EXPECT_EQ(captureStdout([&] { loop.setTargetFrameRate(-1.0f); }),
              "OF_ERROR: ofSetTargetFrameRate: -1 is no frame rate; the pacing stays as it was\n");
    EXPECT_EQ(loop.millisUntilDue(), 34);
}

TEST_F(FrameLoop, FullScreenSavesThePlaceAndLeavingGoesBackToItAtTheSizeAskedFor) {
    HeadlessWindow window;
    window->beginFrames(&app);
    window->stepFrame();
    window->resizeWindow(800, 600);
    window->toggleFullscreen();
    window->toggleFullscreen();
    window->toggleFullscreen();  // three switches in a frame come to one
    window->stepFrame();
    window.toolkit->reports->resized(1280, 720);  // the screen's size
    window.toolkit->where = ofPoint(0, 0, 0);
    window->setFullscreen(false);
    window->stepFrame();
    EXPECT_EQ(window.toolkit->asked, "swap;size 800x600;fill;swap;leave 100,50 800x600;swap;");
    EXPECT_EQ(window->windowMode(), OF_MODE_WINDOW);
}

TEST_F(FrameLoop, AWindowWithNoScreenToFillSaysSoOnceAndStaysAWindow) {
    HeadlessWindow window(OF_MODE_FULLSCREEN);
    window.toolkit->screenToFill = false;
    window->beginFrames(&app);
    EXPECT_EQ(captureStdout([&] { window->stepFrame(); }),
              "OF_ERROR: full screen: there is no screen to fill; the window stays a window\n");
    EXPECT_EQ(window->windowMode(), OF_MODE_WINDOW);
    EXPECT_EQ(captureStdout([&] { window->stepFrame(); }), "");
    EXPECT_EQ(window.toolkit->asked, "fill;swap;swap;");
}

TEST_F(FrameLoop, AScriptedRunEndsWithStatusZeroOnceItsLastFrameIsShown) {
    // The child runs this test again from its start rather than forking a process of many threads (Poco's pool
    // among them), whose exit would wait for threads the child does not have.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SPARKFIELD_EXIT_AFTER_FRAMES", "3", 1);
            HeadlessWindow window;
            window->beginFrames(nullptr);
            for (int frame = 1;; ++frame) {
                std::fprintf(stderr, "frame %d\n", frame);
                window->stepFrame();
            }
        },
        ::testing::ExitedWithCode(0), "frame 1\nframe 2\nframe 3\n$");
}

struct FrameCountCase {
    const char* value;
    int frames;
    const char* logged;
};

TEST(ScriptedRun, ReadsAWholeNumberOfFramesAndReportsAnythingElseInOneLine) {
    const std::string unusable = "\" is not a whole number of frames from 1 to 2147483647; ignored\n";
    const FrameCountCase cases[] = {
        {"3", 3, ""},
        {"2147483647", 2147483647, ""},
        {"", 0, ""},
        {"0", 0, "0"},
        {"-1", 0, "-1"},
        {"2x", 0, "2x"},
        {"abc", 0, "abc"},
        {"99999999999", 0, "99999999999"},
        {"18446744073709551616", 0, "18446744073709551616"},
        {"2147483648", 0, "2147483648"},
    };
    for (const FrameCountCase& scripted : cases) {
        setenv("SPARKFIELD_EXIT_AFTER_FRAMES", scripted.value, 1);
        int frames = -1;
        const std::string logged = captureStdout([&] { frames = sparkfield::ofScriptedFrameCount(); });
        EXPECT_EQ(frames, scripted.frames) << scripted.value;
        EXPECT_EQ(logged, *scripted.logged
                              ? "OF_WARNING: SPARKFIELD_EXIT_AFTER_FRAMES=\"" + std::string(scripted.logged) + unusable
                              : "")
            << scripted.value;
    }
    unsetenv("SPARKFIELD_EXIT_AFTER_FRAMES");
    EXPECT_EQ(sparkfield::ofScriptedFrameCount(), 0);
}
