// The demo's rules without a display: particles, reading readme.txt, keys and the mouse state machine.
#include <gtest/gtest.h>
#include <sparkfield/utils/ofRandom.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Particle.h"
#include "app/testApp.h"
#include "support/CaptureStdout.h"
#include "support/DemoFacts.h"
#include "support/SizedWindow.h"
#include "support/TemporaryDataFolder.h"

namespace {

Particle particleAt(float x, float y) { return Particle(ofxVec2f(x, y)); }

class ParticleTest : public ::testing::Test {
protected:
    // Random positions and the off-screen test both read the window size, so it is fixed before
    // each test. The list starts empty each time, as googletest builds a new fixture per test.
    void SetUp() override { useWindowOfSize(200, 100); }
    ParticleList particles;
};

}  // namespace

TEST_F(ParticleTest, ParticlesAreBornWithTheirStartingValues) {
    const Particle p = particleAt(20, 30);
    EXPECT_EQ(p.position.x, 20);
    EXPECT_EQ(p.position.y, 30);
    EXPECT_EQ(p.position.z, 0);
    EXPECT_EQ(p.velocity.z, 0);
    EXPECT_GE(p.velocity.x, -10);
    EXPECT_LT(p.velocity.x, 10);
    EXPECT_EQ(p.size, 5.0f);
    EXPECT_EQ(p.age, 0);
    EXPECT_EQ(p.lifetime, 60);
    EXPECT_FALSE(p.dead);
}

TEST_F(ParticleTest, RandomDrawsComeInTheirOrder) {
    useWindowOfSize(32768, 16384);  // raw draws for x, half draws for y
    ofSeedRandom(42);
    // Without a point the constructor takes four draws in the order x, y, velocity x, velocity y.
    // Seeding again with 42 replays the same sequence for comparison.
    const Particle random;
    ofSeedRandom(42);
    // Declarators in one declaration are evaluated from left to right, so x surely gets the first
    // draw. As arguments of one call their order would be open.
    const float x = ofRandomAcrossWidth(), y = ofRandomAcrossHeight();
    const float vx = ofRandomSigned() * 10, vy = ofRandomSigned() * 10;
    EXPECT_EQ(random.position.x, x);
    EXPECT_EQ(random.position.y, y);
    EXPECT_EQ(random.velocity.x, vx);
    EXPECT_EQ(random.velocity.y, vy);

    ofSeedRandom(42);
    // A given point takes no draws for the position, so the first two after the seed go to the
    // velocity.
    const Particle atPoint = particleAt(1, 2);
    ofSeedRandom(42);
    EXPECT_EQ(atPoint.velocity.x, ofRandomSigned() * 10);
    EXPECT_EQ(atPoint.velocity.y, ofRandomSigned() * 10);
}

TEST_F(ParticleTest, SpawningAppendsTheCountAtThePoint) {
    spawnParticlesAt(particles, ofxVec2f(50, 60), 10);
    ASSERT_EQ(countParticles(particles), 10);
    for (const Particle& p : particles) {
        EXPECT_EQ(p.position.x, 50);
        EXPECT_EQ(p.position.y, 60);
    }
    // Particles of one spawn share the point, but each draws its own velocity.
    EXPECT_NE(particles.front().velocity.x, particles.back().velocity.x);
    spawnRandomParticles(particles, 5);
    spawnRandomParticles(particles, 0);
    // A count of zero or below adds nothing, so the total stays 10 + 5 = 15.
    spawnParticlesAt(particles, ofxVec2f(1, 1), -3);
    EXPECT_EQ(countParticles(particles), 15);
}

TEST_F(ParticleTest, OnTheEdgeIsOnScreenAndBeyondItIsRemovedUnupdated) {
    const struct {
        float x, y;
        bool survives;
    } cases[] = {
        {0, 50, true},         {200, 50, true},      {100, 0, true},         {100, 100, true},
        {200.001f, 50, false}, {-0.001f, 50, false}, {100, 100.001f, false}, {100, -0.5f, false},
    };
    for (const auto& c : cases) {
        particles.clear();
        particles.push_back(particleAt(c.x, c.y));
        // The position is tested before it moves: a particle on the edge survives this call
        // whatever its random velocity, while one just beyond is gone without ageing.
        updateParticles(particles);
        EXPECT_EQ(countParticles(particles), c.survives ? 1 : 0) << c.x << ", " << c.y;
        // front() on an empty list is undefined, so only surviving cases look at it.
        if (c.survives) {
            EXPECT_EQ(particles.front().age, 1);
        }
    }
}

TEST_F(ParticleTest, TheOffScreenTestFollowsTheWindowSize) {
    Particle p = particleAt(150, 50);
    // The size is read at each call and not kept in the particle: x = 150 is inside a width of 200
    // and outside one of 100.
    EXPECT_FALSE(p.isOffScreen());
    useWindowOfSize(100, 100);
    EXPECT_TRUE(p.isOffScreen());
}

TEST_F(ParticleTest, ADeadParticleIsRemovedByThe62ndUpdateCall) {
    Particle still = particleAt(100, 50);
    // Without velocity the particle stays on screen, which leaves age as the only ground for its
    // removal.
    still.velocity = ofxVec2f(0, 0);
    particles.push_back(still);
    // The lifetime is 60, yet call 60 still leaves the particle alive. Call 61 sets the dead flag
    // but keeps the particle in the list, and call 62 takes it out.
    for (int call = 1; call <= 61; ++call) {
        updateParticles(particles);
        ASSERT_EQ(countParticles(particles), 1) << call;
        EXPECT_EQ(particles.front().dead, call == 61) << call;
    }
    updateParticles(particles);
    EXPECT_EQ(countParticles(particles), 0);
}

TEST_F(ParticleTest, NeighboursOffScreenGoInOneCallAndTheWalkGoesOn) {
    particles.push_back(particleAt(-5, 50));
    particles.push_back(particleAt(300, 50));
    particles.push_back(particleAt(100, 50));
    particles.push_back(particleAt(100, 500));
    particles.push_back(particleAt(120, 50));
    // The first two particles are neighbours and both outside. A walk that stepped past the
    // element following a removal would leave the second one in. The survivors' age of 1 shows
    // that none was skipped or updated twice.
    updateParticles(particles);
    ASSERT_EQ(countParticles(particles), 2);
    EXPECT_EQ(particles.front().age, 1);
    EXPECT_EQ(particles.back().age, 1);
}

TEST_F(ParticleTest, AnEmptyListStaysEmpty) {
    updateParticles(particles);
    drawParticles(particles);
    EXPECT_EQ(countParticles(particles), 0);
}

namespace {

// A testApp set up in a temporary working directory whose data/readme.txt holds the given bytes (or is missing).
class DemoSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The app looks for its readme relative to the working directory. The old path must be
        // stored before the change, and TearDown returns to it before the folder member is
        // destroyed.
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.directory());
        useWindowOfSize(1280, 720);
    }
    void TearDown() override { std::filesystem::current_path(previousDirectory); }
    void writeReadme(const std::string& bytes) { folder.writeReadme(bytes); }
    // Runs the app's setup and returns what it printed, so a test can compare the output as well
    // as the state. Not to be confused with SetUp, which googletest calls.
    std::string setUp(testApp& app) {
        return captureStdout([&] { app.setup(); });
    }

    TemporaryDataFolder folder;
    std::filesystem::path previousDirectory;
};

}  // namespace

// Copies the lines into strings so that a whole message compares with one EXPECT_EQ, embedded zero
// bytes included.
std::vector<std::string> linesOf(const MessageText& text) {
    std::vector<std::string> lines;
    for (int i = 0; i < text.size(); ++i) lines.emplace_back(text.line(i));
    return lines;
}

TEST_F(DemoSetupTest, ReadsReadmeLinesWithTheirRules) {
    // A file that is present yields one empty entry after its last line, whether or not that line
    // was ended: "a\nb" and "a\nb\n" both give three. Only a single CR directly before an LF is
    // dropped, so "\r\r\n" leaves "\r". The last case passes lengths because a plain literal would
    // stop at its zero byte.
    const struct {
        const char* name;
        bool present;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"missing", false, "", {}},
        {"empty", true, "", {""}},
        {"two lines", true, "a\nb", {"a", "b", ""}},
        {"two ended lines", true, "a\nb\n", {"a", "b", ""}},
        {"CR LF line ends", true, "a\r\nb\r\n", {"a", "b", ""}},
        {"CR LF without the last line end", true, "a\r\nb", {"a", "b", ""}},
        {"a lone CR at the end stays", true, "a\r\nb\r", {"a", "b\r", ""}},
        {"CRs inside a line stay", true, "a\rb\n\r\r\n", {"a\rb", "\r", ""}},
        {"other bytes stay", true, std::string("x\0y\xff\n", 5), {std::string("x\0y\xff", 4), ""}},
    };
    for (const auto& c : cases) {
        // Clears away the previous case's file, or "missing" could find one. Removing a file that
        // does not exist is no error.
        std::filesystem::remove(folder.readme());
        if (c.present) writeReadme(c.bytes);
        testApp app;
        EXPECT_EQ(setUp(app), demo::warningLine) << c.name;
        EXPECT_EQ(linesOf(app.messageLines), c.lines) << c.name;
        // Presence decides, not content: an empty file still shows a message, made of one empty
        // line.
        EXPECT_EQ(app.showMessage, c.present) << c.name;
    }
}

TEST_F(DemoSetupTest, ADirectoryNamedReadmeIsNoMessage) {
    // The path exists but cannot be read as a file, so a test for existence alone would not be
    // enough.
    std::filesystem::create_directories(folder.readme());
    testApp app;
    setUp(app);
    EXPECT_TRUE(app.messageLines.empty());
    EXPECT_FALSE(app.showMessage);
}

TEST_F(DemoSetupTest, SpawnsHalfAtTheCentreByIntegerHalvesAndHalfAtRandom) {
    const struct {
        int width, height;
        float x, y;
    } cases[] = {{1280, 720, 640, 360}, {1279, 719, 639, 359}, {1, 1, 0, 0}};
    // The centre is halved in integers: 1279 x 719 gives 639, 359 rather than 639.5, 359.5, and a
    // 1 x 1 window gives 0, 0.
    for (const auto& c : cases) {
        useWindowOfSize(c.width, c.height);
        testApp app;
        setUp(app);
        ASSERT_EQ(countParticles(app.particles), 400);
        auto it = app.particles.begin();
        // The 200 centre particles come first in the list, so this walk depends on the order of
        // the two spawns.
        for (int i = 0; i < 200; ++i, ++it) {
            ASSERT_EQ(it->position.x, c.x);
            ASSERT_EQ(it->position.y, c.y);
        }
        EXPECT_FALSE(app.fullscreen);
        EXPECT_FALSE(app.mouseHeld);
    }
}

TEST_F(DemoSetupTest, KeysHideTheMessageAndFTogglesFullScreen) {
    writeReadme("hello\n");
    testApp app;
    setUp(app);
    ASSERT_TRUE(app.showMessage);
    // Either case of the letter toggles full screen and leaves the message alone; the other keys
    // tried here hide it.
    app.keyPressed('F');
    EXPECT_TRUE(app.fullscreen);
    EXPECT_TRUE(app.showMessage);
    app.keyPressed('f');
    EXPECT_FALSE(app.fullscreen);
    app.keyPressed(257);  // F1
    EXPECT_FALSE(app.showMessage);
    // Hiding goes one way: a further key does not bring the message back.
    app.keyPressed('x');
    app.keyPressed('f');
    EXPECT_FALSE(app.showMessage);
    EXPECT_TRUE(app.fullscreen);
}

TEST_F(DemoSetupTest, TheMouseHoldsAndMovesTheSpawnPoint) {
    testApp app;
    setUp(app);
    // Drops the 400 particles from setup, so the counts below come from the mouse alone.
    app.particles.clear();
    app.mouseMoved(10, 20);
    EXPECT_EQ(app.mousePos.x, 10);
    EXPECT_EQ(app.mousePos.y, 20);
    // Moving sets the spawn point, but nothing is spawned until a button is held.
    app.update();
    EXPECT_EQ(countParticles(app.particles), 0);

    app.mousePressed(30, 40, 2);
    EXPECT_TRUE(app.mouseHeld);
    app.update();
    app.update();
    // Two updates with the button held, ten particles each.
    EXPECT_EQ(countParticles(app.particles), 20);
    // Spawning comes before the update of the list within one call, so even the newest particles
    // have aged once.
    for (const Particle& p : app.particles) EXPECT_GE(p.age, 1);

    app.mouseDragged(-50, 40, 0);  // outside: spawned and removed in the same update
    app.update();
    EXPECT_EQ(countParticles(app.particles), 20);

    app.mouseDragged(70, 80, 0);
    // The release ends the holding but does not move the spawn point, which stays at the last
    // drag, 70, 80.
    app.mouseReleasedAt(90, 95, 0);
    EXPECT_FALSE(app.mouseHeld);
    EXPECT_EQ(app.mousePos.x, 70);
    EXPECT_EQ(app.mousePos.y, 80);
}

TEST_F(DemoSetupTest, AnUnreadableReadmeIsNoMessage) {
    writeReadme("secret\n");
    std::filesystem::permissions(folder.readme(), std::filesystem::perms::none);
    // Root reads any file, so the reading happens in a child that gives up root for the nobody user.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it. An
        // ordinary user skips both calls. Exit status 2 means root could not be given up, 1 that a
        // message was shown or read, 0 success.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        testApp app;
        captureStdout([&] { app.setup(); });
        // _exit ends the child without running destructors or exit handlers, so the fixture and
        // the test run are wound up by the parent alone.
        _exit(app.messageLines.empty() && !app.showMessage ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The exit status has a meaning only if the child ended by exiting, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(MessageText, KeepsAtMostItsCapsAndFindsEveryLine) {
    MessageText text;
    std::string manyLines;
    for (int i = 0; i < 200; ++i) manyLines += "line " + std::to_string(i) + "\n";
    EXPECT_FALSE(text.assign(manyLines).cutAtEnd);
    // 200 ended lines and the empty entry after the last.
    ASSERT_EQ(text.size(), 201);
    for (const int i : {0, 63, 64, 65, 127, 128, 199}) EXPECT_EQ(text.line(i), "line " + std::to_string(i));
    EXPECT_EQ(text.line(200), "");

    const MessageText::ReadResult longLine = text.assign(std::string(5000, 'x') + "\r\nend");
    EXPECT_TRUE(longLine.linesCut);
    EXPECT_FALSE(longLine.cutAtEnd);
    EXPECT_EQ(text.line(0), std::string(MessageText::maxLineBytes, 'x'));
    EXPECT_EQ(text.line(1), "end");

    // Past the cap the file is cut, in the middle of a line if need be, and read as if it ended there.
    std::string tooLong(MessageText::maxBytes - 2, '\n');
    // Only two bytes of room are left, so "ab" is kept and "cdef" dropped.
    tooLong += "abcdef";
    const MessageText::ReadResult cut = text.assign(tooLong);
    EXPECT_TRUE(cut.cutAtEnd);
    // maxBytes - 2 empty lines, then "ab", then the empty entry at the end.
    ASSERT_EQ(text.size(), static_cast<int>(MessageText::maxBytes - 2) + 2);
    EXPECT_EQ(text.line(text.size() - 2), "ab");
    EXPECT_EQ(text.line(text.size() - 1), "");
}
