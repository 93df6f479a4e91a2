// The runner as programs meet it: a probe application on the test display writes every callback and core event
// it sees; the tests drive it with real X input and compare what it wrote, its window and its exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/CommandOutput.h"
#include "support/PixelChecks.h"
#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

class Runner : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Runner);

TEST_P(Runner, StartsWithSetupAndUpdateThenAlternatesUpdateAndDraw) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({}), {"SPARKFIELD_EXIT_AFTER_FRAMES=3"});
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(probe.output(), threeFrames);
}

// The frame loop driven step by step from a loop of the program's own, as a browser drives it: the same start and
// the same steps as the blocking loop, and no sleep inside a step.
TEST(HostDrivenLoop, RunsTheSameStartAndStepsAsTheBlockingLoop) {
    ProgramRun probe(PROBE_APP, "/tmp", {"--glfw", "--host-loop"}, {"SPARKFIELD_EXIT_AFTER_FRAMES=3"});
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(probe.output(), threeFrames);
}

TEST_P(Runner, RaisesEveryEventWithoutAnApplication) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--no-app"}), {"SPARKFIELD_EXIT_AFTER_FRAMES=2"});
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(probe.output(),
              "event setup\nevent update\nevent resize 640 480\nevent draw\nevent update\nevent draw\nevent exit\n");
}

// Twelve frames at 30 per second: each update comes at least a period after the one before it.
void expectUpdatesPacedToTheTargetPeriod(const std::vector<std::string>& windowOptions) {
    std::vector<std::string> options{"--fps", "30", "--timing", "--quiet-frames"};
    options.insert(options.end(), windowOptions.begin(), windowOptions.end());
    ProgramRun probe(PROBE_APP, "/tmp", options, {"SPARKFIELD_EXIT_AFTER_FRAMES=12"});
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string output = probe.output();
    EXPECT_EQ(output.rfind("app setup\nrate before target 60.0\nrate after target 30.0\n", 0), 0u) << output;
    std::vector<int> idleMillis;
    for (const auto& line : linesStartingWith(output, {"idle "})) idleMillis.push_back(std::stoi(line.substr(5)));
    ASSERT_EQ(idleMillis.size(), 12u);
    // The first reading comes from the update before the main loop; the loop's updates follow it. Each reading is
    // taken in the application's update, just after the loop's own, so it may lag by a millisecond.
    for (std::size_t i = 2; i < idleMillis.size(); ++i)
        EXPECT_GE(idleMillis[i] - idleMillis[i - 1], 32) << "between updates " << i - 1 << " and " << i;
    EXPECT_GE(idleMillis.back() - idleMillis[1], 33 * static_cast<int>(idleMillis.size() - 2) - 1);
}

TEST_P(Runner, PacesIdleCallbacksToTheTargetPeriod) {
    expectUpdatesPacedToTheTargetPeriod(GetParam().probeOptions({}));
}

TEST(HostDrivenLoop, IsPacedToTheTargetPeriodByAskingWhenAStepIsDue) {
    expectUpdatesPacedToTheTargetPeriod({"--glfw", "--host-loop"});
}

TEST_P(Runner, DeliversKeyCodesForCharactersAndSpecialKeys) {
    RunningProbe probe(GetParam());
    probe.key("a");
    probe.key("F1");
    probe.key("Left");
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string output = probe.output();
    const std::vector<std::string> expected{
        "app keyPressed 97",   "event keyDown 97",    "app keyReleased 97", "event keyUp 97",     "app keyPressed 257",
        "event keyDown 257",   "app keyReleased 257", "event keyUp 257",    "app keyPressed 356", "event keyDown 356",
        "app keyReleased 356", "event keyUp 356",     "app keyPressed 27",  "event keyDown 27"};
    EXPECT_EQ(linesStartingWith(output, {"app key", "event key"}), expected);
    EXPECT_TRUE(endsWith(output, "app keyPressed 27\nevent keyDown 27\n" + probeShutdownLines)) << output;
}

TEST_P(Runner, DeliversMouseMovesPressesDragsAndReleases) {
    RunningProbe probe(GetParam());
    probe.moveMouse(100, 100);
    ASSERT_TRUE(probe.saysEventually("event mouseMove 100 100 0"));
    probe.mouseDown(1);
    probe.moveMouse(120, 110);
    probe.mouseDown(3);
    probe.moveMouse(130, 115);
    probe.mouseUp(1);
    probe.moveMouse(140, 120);
    probe.mouseUp(3);
    ASSERT_TRUE(probe.saysEventually("event mouseUp 140 120 2"));
    const std::vector<std::string> expected{
        "app mouseMoved 100 100 mouse 100 100",
        "event mouseMove 100 100 0",
        "app mousePressed 100 100 0",
        "event mouseDown 100 100 0",
        "app mouseDragged 120 110 0",
        "event mouseDrag 120 110 0",
        "app mousePressed 120 110 2",
        "event mouseDown 120 110 2",
        "app mouseDragged 130 115 2",
        "event mouseDrag 130 115 2",
        "app mouseReleasedAt 130 115 0",
        "app mouseReleased",
        "event mouseUp 130 115 0",
        // After one of two held buttons is released, drags report the released one.
        "app mouseDragged 140 120 0",
        "event mouseDrag 140 120 0",
        "app mouseReleasedAt 140 120 2",
        "app mouseReleased",
        "event mouseUp 140 120 2",
    };
    EXPECT_EQ(linesStartingWith(probe.output(), {"app mouse", "event mouse"}), expected);
}

TEST_P(Runner, DropsMouseInputBeforeTheFirstFrame) {
    const SetupGate gate;
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--setup-waits-for", gate.path, "--quiet-frames"}));
    ASSERT_TRUE(probe.waitForWindow());
    probe.moveMouse(50, 60);
    probe.mouseDown(1);
    gate.open();
    ASSERT_TRUE(eventually([&] { return probe.output().find("resize") != std::string::npos; }));
    probe.mouseUp(1);
    ASSERT_TRUE(eventually([&] { return probe.output().find("event mouseUp") != std::string::npos; }));
    EXPECT_EQ(linesStartingWith(probe.output(), {"app mouse", "event mouse"}),
              (std::vector<std::string>{"app mouseReleasedAt 50 60 0", "app mouseReleased", "event mouseUp 50 60 0"}));
}

TEST_P(Runner, ReshapeIsReportedToTheApplicationAndTheResizeEvent) {
    RunningProbe probe(GetParam());
    probe.key("r");
    ASSERT_TRUE(probe.saysEventually("event resize 300 200"));
    EXPECT_TRUE(probe.saysEventually("app windowResized 300 200\nevent resize 300 200\n"));
    EXPECT_TRUE(eventually([&] { return probe.geometry().width == 300 && probe.geometry().height == 200; }));
}

TEST_P(Runner, GameModeThatCannotBeHadIsLoggedWithItsModeStringAndTheProgramRuns) {
    // Xvfb cannot change its screen mode. freeglut then makes no window, and the program runs in a window of the
    // size asked, with a line; GLFW takes the screen's own mode. Either way frames are drawn and a close ends it.
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--mode", "2", "--quiet-frames"}));
    const std::string line = "OF_ERROR: game mode error: selected format (640x480:32@60) not available \n\n";
    const std::string fallback =
        GetParam().probeOption
            ? ""
            : "OF_ERROR: game mode: the screen's mode cannot be changed; the program runs in a 640x480 "
              "window\n";
    EXPECT_TRUE(probe.saysEventually(line + fallback));
    EXPECT_EQ(probe.output().rfind(line + fallback, 0), 0u) << probe.output();
    ASSERT_TRUE(probe.waitForWindow());
    EXPECT_TRUE(eventually([&] {
        const WindowGeometry where = probe.geometry();
        return probe.screenshot().at(where.x + where.width / 2, where.y + where.height / 2) ==
               RunningProbe::startingGrey;
    }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

TEST_P(Runner, AskingForVerticalSyncWhereTheDisplayHasNoneIsHarmless) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--vsync", "--quiet-frames"}),
                     {"SPARKFIELD_EXIT_AFTER_FRAMES=3"});
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_TRUE(endsWith(probe.output(), probeShutdownLines));
}

TEST_P(Runner, WithAutoClearOffFramesAccumulateOnScreen) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--trail", "--quiet-frames", "--fps", "30"}));
    ASSERT_TRUE(probe.waitForWindow());
    // Each frame adds a square further right; none is cleared away, so after a second about thirty stand side
    // by side on the starting grey.
    EXPECT_TRUE(eventually([&] {
        const WindowGeometry where = probe.geometry();
        const Screenshot shot = probe.screenshot();
        int squares = 0;
        for (int k = 0; k < 30; ++k)
            squares += shot.at(where.x + 15 + 20 * k, where.y + 15) == Screenshot::Pixel{255, 255, 255};
        return squares >= 25 && shot.at(where.x + 25, where.y + 15) == RunningProbe::startingGrey;
    }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

// A buffered mesh, a multisampled offscreen target and a shader draw alike on both windows, and the program ends
// cleanly with them let go after its window's last frame.
TEST_P(Runner, MeshesTargetsAndShadersDrawOnTheWindow) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--gpu-drawing", "--quiet-frames"}));
    ASSERT_TRUE(probe.waitForWindow());
    EXPECT_TRUE(eventually([&] {
        const WindowGeometry where = probe.geometry();
        const Screenshot shot = probe.screenshot();
        const auto at = [&](int x, int y) { return shot.at(where.x + x, where.y + y); };
        return at(25, 25) == Screenshot::Pixel{0, 255, 0} && at(120, 40) == Screenshot::Pixel{255, 0, 0} &&
               at(200, 40) == Screenshot::Pixel{0, 0, 255} && at(58, 58) == RunningProbe::startingGrey;
    }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(probe.output(),
              "app setup\nevent setup\napp windowResized 640 480\nevent resize 640 480\n" + probeShutdownLines);
}

// The example's scene of 3-D, turned by a real drag across its window: the cone in the middle goes from there, and
// comes back where the drag goes back.
TEST(Scene3d, ARealDragTurnsTheCameraAboutTheScene) {
#ifndef SCENE3D
    GTEST_SKIP() << "the examples are not built here";
#else
    ProgramRun scene(SCENE3D, SPARKFIELD_BIN_DIR, {});
    ASSERT_TRUE(scene.waitForWindow());
    const Screenshot::Pixel cone{0x75, 0xc2, 0x75};
    const auto coneShows = [&] {
        const WindowGeometry where = scene.geometry();
        return closeTo(scene.screenshot().at(where.x + 512, where.y + 300), cone);
    };
    ASSERT_TRUE(eventually(coneShows));
    scene.moveMouse(300, 600);
    scene.mouseDown(1);
    for (int x = 320; x <= 700; x += 20) scene.moveMouse(x, 600);
    EXPECT_TRUE(eventually([&] { return !coneShows(); }));
    for (int x = 680; x >= 300; x -= 20) scene.moveMouse(x, 600);
    scene.mouseUp(1);
    EXPECT_TRUE(eventually(coneShows));
    scene.sendCloseRequest();
    EXPECT_EQ(scene.waitForExit(), 0);
    EXPECT_EQ(scene.output(), "");
#endif
}

// A scene of meshes, offscreen targets and shaders shows the pixels its table names; its page in the browser must
// show the same.
TEST(GpuScene, ShowsThePixelsOfItsTable) {
    std::vector<PixelCheck> checks = checksOf(GPU_SCENE_CHECKS, "gpu_scene");
    ASSERT_FALSE(checks.empty());
    for (const PixelCheck& check : checksOf(GPU_SCENE_CHECKS, "gpu_scene_samples")) checks.push_back(check);
    ProgramRun scene(GPU_SCENE, "/tmp", {});
    ASSERT_TRUE(scene.waitForWindow());
    WindowGeometry where;
    Screenshot shot;
    const auto seen = [&](const PixelCheck& check) { return shot.at(where.x + check.x, where.y + check.y); };
    EXPECT_TRUE(eventually([&] {
        where = scene.geometry();
        shot = scene.screenshot();
        for (const PixelCheck& check : checks)
            if (!closeTo(seen(check), check.colour)) return false;
        return true;
    }));
    for (const PixelCheck& check : checks)
        EXPECT_TRUE(closeTo(seen(check), check.colour))
            << check.x << "," << check.y << ": " << seen(check).r << " " << seen(check).g << " " << seen(check).b;
    scene.sendCloseRequest();
    EXPECT_EQ(scene.waitForExit(), 0);
    EXPECT_EQ(scene.output(), "");
}

TEST_P(Runner, WithEscapeKeptEscapeIsAKeyLikeAnyOther) {
    RunningProbe probe(GetParam(), {"--escape-kept"});
    probe.key("Escape");
    ASSERT_TRUE(probe.saysEventually("event keyUp 27"));
    EXPECT_TRUE(probe.running());
    EXPECT_EQ(probe.output().find("app exit"), std::string::npos);
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

// The values themselves are read in a unit test; here the program as it meets one.
TEST_P(Runner, AnUnusableFrameCountInTheEnvironmentIsReportedAndAsksForNothing) {
    RunningProbe probe(GetParam(), {}, {"SPARKFIELD_EXIT_AFTER_FRAMES=2x"});
    // Well past the count the value might be taken for.
    ASSERT_TRUE(probe.framesGoBy(5));
    EXPECT_TRUE(probe.running());
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string warning =
        "OF_WARNING: SPARKFIELD_EXIT_AFTER_FRAMES=\"2x\" is not a whole number of frames from 1 to 2147483647; "
        "ignored\n";
    EXPECT_EQ(probe.output().rfind(warning + "app setup\n", 0), 0u) << probe.output();
}

TEST_P(Runner, TheWindowSystemsOwnMessagesCarryTheProgramsName) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({}), {"DISPLAY"});
    EXPECT_EQ(probe.waitForExit(), 1);
    EXPECT_EQ(probe.errorOutput().rfind(GetParam().noDisplayMessage("probe_app"), 0), 0u) << probe.errorOutput();
}

// Any program recorded as its environment asks: every frame it drew, from the first to its end, at the rate asked.
// (A frame the encoder could not keep up with is dropped and counted in one line.)
TEST_P(Runner, ARunTheEnvironmentAsksToRecordIsRecordedFromItsFirstFrameToItsEnd) {
    const TemporaryDataFolder folder;
    const std::string path = folder.directory() + "/run.gif";
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--quiet-frames"}),
                     {"SPARKFIELD_EXIT_AFTER_FRAMES=12", "SPARKFIELD_RECORD=" + path, "SPARKFIELD_RECORD_FPS=20"});
    EXPECT_EQ(probe.waitForExit(), 0);
    int dropped = 0;
    const std::string output = probe.output();
    const std::size_t said = output.find("OF_WARNING: ofVideoRecorder: " + path + ": ");
    if (said != std::string::npos) dropped = std::atoi(output.c_str() + said + path.size() + 31);
    EXPECT_EQ(outputOf("ffprobe -v error -count_frames -show_entries stream=r_frame_rate,nb_read_frames -of csv=p=0 '" +
                       path + "'"),
              "20/1," + std::to_string(12 - dropped) + "\n")
        << output;
}
