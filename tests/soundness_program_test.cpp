// Programs met as an unlucky or careless user meets them: closed standard streams, modifier keys, the wheel, a
// held key, auto-clear turned off and on again, F pressed twice within a frame, a screen of the window's size, a
// modifier released before its key, a button released while the window is hidden, a window hidden from the start.
#include <gtest/gtest.h>
#include <sparkfield/core/ofKeys.h>

#include <sstream>
#include <vector>

#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

namespace {

using Pixel = Screenshot::Pixel;

int countLines(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    int count = 0;
    for (std::string each; std::getline(in, each);) count += each == line;
    return count;
}

}  // namespace

class Soundness : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Soundness);

TEST_P(Soundness, WithItsStandardStreamsClosedTheDemoRunsAndQuits) {
    const TemporaryDataFolder folder("hello\n");
    // The X connection would otherwise take descriptor 1 and the start-up warning would corrupt it.
    RunningDemo demo(GetParam(), folder.directory(), "exec \"$0\" <&- >&- 2>&-");
    EXPECT_TRUE(eventually([&] { return demo.look().at(demo::boxLeft, 360) == demo::white; }));
    demo.key("Escape");
    EXPECT_EQ(demo.waitForExit(), 0);
}

TEST_P(Soundness, ModifierKeysAloneAreNoKeyPresses) {
    RunningProbe probe(GetParam());
    probe.key("shift+a");
    probe.key("ctrl+b");
    probe.key("alt+c");
    probe.key("super+d");
    probe.key("Shift_R");
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string output = probe.output();
    EXPECT_EQ(countLines(output, "app keyPressed 65"), 1) << output;  // Shift+a is A
    EXPECT_EQ(countLines(output, "app keyPressed 2"), 1) << output;   // Ctrl+b is 2, as GLUT reports it
    EXPECT_EQ(countLines(output, "app keyPressed 99"), 1) << output;
    EXPECT_EQ(countLines(output, "app keyPressed 100"), 1) << output;
    for (int modifier = OF_KEY_SHIFT; modifier <= OF_KEY_RIGHT_SUPER; ++modifier) {
        EXPECT_EQ(output.find("keyPressed " + std::to_string(modifier)), std::string::npos) << output;
        EXPECT_EQ(output.find("keyReleased " + std::to_string(modifier)), std::string::npos) << output;
    }
}

TEST_P(Soundness, AWheelStepPressesAndReleasesNoButton) {
    RunningProbe probe(GetParam());
    probe.moveMouse(100, 100);
    ASSERT_TRUE(probe.saysEventually("event mouseMove 100 100 0"));
    for (const char* button : {"4", "5", "6", "7"}) EXPECT_EQ(runCommand({"xdotool", "click", button}), 0);
    probe.mouseDown(1);
    probe.mouseUp(1);
    ASSERT_TRUE(probe.saysEventually("event mouseUp 100 100 0"));
    const std::string output = probe.output();
    EXPECT_EQ(countLines(output, "app mousePressed 100 100 0"), 1) << output;
    EXPECT_EQ(output.find("mousePressed 100 100 3"), std::string::npos) << output;
    EXPECT_EQ(output.find("mouseDown 100 100 4"), std::string::npos) << output;
    EXPECT_EQ(output.find("mouseUp 100 100 5"), std::string::npos) << output;
}

TEST_P(Soundness, AHeldKeyArrivesAsRepeatedPressesAndOneRelease) {
    RunningProbe probe(GetParam());
    probe.moveMouse(100, 100);
    ASSERT_EQ(runCommand({"xdotool", "keydown", "a"}), 0);
    // The server repeats a held key after 660 ms, then 25 times a second.
    EXPECT_TRUE(eventually([&] { return countLines(probe.output(), "app keyPressed 97") >= 3; }));
    ASSERT_EQ(runCommand({"xdotool", "keyup", "a"}), 0);
    ASSERT_TRUE(probe.saysEventually("event keyUp 97"));
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(countLines(probe.output(), "app keyReleased 97"), 1) << probe.output();
}

TEST_P(Soundness, AutoClearTurnedOnAgainShowsEachNewFrame) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--trail", "--quiet-frames", "--fps", "30"}));
    ASSERT_TRUE(probe.waitForWindow());
    const auto squaresOnScreen = [&] {
        const WindowGeometry where = probe.geometry();
        const Screenshot shot = probe.screenshot();
        int squares = 0;
        for (int k = 0; k < 30; ++k) squares += shot.at(where.x + 15 + 20 * k, where.y + 15) == Pixel{255, 255, 255};
        return squares;
    };
    ASSERT_TRUE(eventually([&] { return squaresOnScreen() >= 10; }));
    probe.key("a");
    // Cleared every frame again, the window shows one square at a time, and a new one as the frames go on.
    EXPECT_TRUE(eventually([&] { return squaresOnScreen() == 1; }));
    const Screenshot first = probe.screenshot();
    EXPECT_TRUE(eventually([&] { return probe.screenshot().rgb != first.rgb; }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

TEST_P(Soundness, OnAScreenOfTheWindowsSizeFullScreenReturnsWhereTheUserPutIt) {
    RunningProbe probe(GetParam(), {"--size", "1920x1080"});
    // Each switch is applied at a frame's start and the server has answered a frame later.
    const auto fullScreenAndBack = [&] {
        probe.key("f");
        ASSERT_TRUE(probe.framesGoBy(3));
        probe.key("f");
        ASSERT_TRUE(probe.framesGoBy(3));
    };
    fullScreenAndBack();
    ASSERT_EQ(runCommand({"xdotool", "windowmove", std::to_string(probe.window()), "300", "200"}), 0);
    ASSERT_TRUE(eventually([&] { return probe.geometry().x == 300 && probe.geometry().y == 200; }));
    const WindowGeometry placed = probe.geometry();
    fullScreenAndBack();
    EXPECT_TRUE(eventually([&] { return probe.geometry() == placed; }))
        << probe.geometry().x << "," << probe.geometry().y;
}

TEST_P(Soundness, AKeyReleasedAfterItsModifierReleasesTheCodeItsPressDelivered) {
    RunningProbe probe(GetParam());
    probe.moveMouse(100, 100);
    for (const char* key : {"shift", "a"}) ASSERT_EQ(runCommand({"xdotool", "keydown", key}), 0);
    ASSERT_TRUE(probe.saysEventually("event keyDown 65\n"));
    for (const char* key : {"shift", "a"}) ASSERT_EQ(runCommand({"xdotool", "keyup", key}), 0);
    ASSERT_TRUE(probe.saysEventually("event keyUp "));
    const std::string output = probe.output();
    EXPECT_EQ(countLines(output, "app keyReleased 65"), 1) << output;
    EXPECT_EQ(countLines(output, "event keyUp 65"), 1) << output;
    EXPECT_EQ(output.find("keyReleased 97"), std::string::npos) << output;
}

TEST_P(Soundness, AButtonReleasedWhileTheWindowIsUnmappedIsReleasedOnceItShowsAgain) {
    RunningProbe probe(GetParam());
    probe.moveMouse(100, 100);
    probe.mouseDown(1);
    ASSERT_TRUE(probe.saysEventually("event mouseDown 100 100 0\n"));
    const std::string window = std::to_string(probe.window());
    ASSERT_EQ(runCommand({"xdotool", "windowunmap", "--sync", window}), 0);
    probe.mouseUp(1);
    ASSERT_EQ(runCommand({"xdotool", "windowmap", "--sync", window}), 0);
    EXPECT_TRUE(probe.saysEventually("event mouseUp ")) << probe.output();
    EXPECT_EQ(countLines(probe.output(), "app mouseReleased"), 1) << probe.output();
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

TEST_P(Soundness, AWindowHiddenBeforeItsFirstFrameIsPacedAndDrawsOnceShown) {
    // Setup holds the first frame back while the test hides the window.
    const SetupGate gate;
    ProgramRun probe(
        PROBE_APP, "/tmp",
        GetParam().probeOptions({"--quiet-frames", "--timing", "--fps", "30", "--setup-waits-for", gate.path}));
    ASSERT_TRUE(probe.waitForWindow());
    const std::string window = std::to_string(probe.window());
    ASSERT_EQ(runCommand({"xdotool", "windowunmap", "--sync", window}), 0);
    gate.open();
    const auto idleMillis = [&] {
        std::vector<int> millis;
        std::istringstream in(probe.output());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("idle ", 0) == 0) millis.push_back(std::stoi(line.substr(5)));
        return millis;
    };
    ASSERT_TRUE(eventually([&] { return idleMillis().size() >= 8; }, std::chrono::seconds(60)));
    // Without a frame to show, each pass still waits out the target period (a reading may lag by a millisecond).
    const std::vector<int> millis = idleMillis();
    for (std::size_t i = 2; i < millis.size(); ++i) EXPECT_GE(millis[i] - millis[i - 1], 32) << i;
    ASSERT_EQ(runCommand({"xdotool", "windowmap", "--sync", window}), 0);
    EXPECT_TRUE(eventually([&] { return probe.look().at(320, 240) == RunningProbe::startingGrey; }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

TEST_P(Soundness, WithoutAWindowManagerAWindowOpensWhollyOnTheScreen) {
    RunningProbe probe(GetParam(), {"--size", "1x1"});
    EXPECT_EQ(probe.geometry(), (WindowGeometry{0, 0, 1, 1}));
    EXPECT_EQ(probe.screenshot().at(0, 0), RunningProbe::startingGrey);
}

namespace {

// The screen made smaller than it was when the program started (RandR), and put back afterwards. Xvfb's one output
// does not fit the smaller screen, so it is switched off meanwhile: GLFW then reports no monitor.
struct SmallerScreen {
    SmallerScreen() { runCommand({"sh", "-c", "xrandr --fb 1024x768 >/dev/null 2>&1"}); }
    ~SmallerScreen() { runCommand({"xrandr", "--fb", "1920x1080", "--output", "screen", "--mode", "1920x1080"}); }
};

}  // namespace

// Full screen without a window manager on a screen whose size changed: GLUT (whose own record keeps the size the
// screen had at its start) fills the screen as it is now; GLFW, which sees no monitor to fill, says so and stays a
// window, and its mode says so too.
TEST_P(Soundness, FullScreenOnAScreenThatChangedFillsItOrSaysWhyNot) {
    RunningProbe probe(GetParam());
    const WindowGeometry before = probe.geometry();
    const SmallerScreen screen;
    ASSERT_EQ(probe.screenshot().width, 1024);
    probe.key("f");
    if (GetParam().probeOption) {
        ASSERT_TRUE(probe.framesGoBy(3));
        probe.key("m");
        EXPECT_TRUE(probe.saysEventually("mode 0"));
        EXPECT_EQ(probe.geometry(), before);
        const std::string line = "OF_ERROR: full screen: there is no screen to fill; the window stays a window\n";
        EXPECT_EQ(probe.output().find(line), probe.output().rfind(line)) << probe.output();
        EXPECT_NE(probe.output().find(line), std::string::npos) << probe.output();
    } else {
        EXPECT_TRUE(eventually([&] {
            return probe.geometry() == WindowGeometry{0, 0, 1024, 768};
        })) << probe.geometry().width
            << "x" << probe.geometry().height;
    }
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
}

namespace {

// Waits for `line` in the program's output after offset `from`, which then moves past it.
bool saysNext(ProgramRun& program, const std::string& line, std::size_t& from) {
    std::size_t at = std::string::npos;
    if (!eventually([&] { return (at = program.output().find(line + "\n", from)) != std::string::npos; })) {
        ADD_FAILURE() << "no \"" << line << "\" after offset " << from << " in:\n" << program.output();
        return false;
    }
    from = at + line.size();
    return true;
}

// Waits for each line in turn, each after the one before it in the program's output.
bool saysInOrder(ProgramRun& program, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines)
        if (!saysNext(program, line, from)) return false;
    return true;
}

}  // namespace

TEST_P(Soundness, WhatIsHeldIsWhatTheProgramFindsHeldEvenWithTheModifierReleasedFirst) {
    RunningProbe probe(GetParam(), {"--held"});
    probe.moveMouse(100, 100);
    // The program writes what is held at an update when it has changed: each step is waited for before the next, so
    // that no two fall within one frame.
    const struct {
        const char* action;
        const char* what;
        const char* held;
    } steps[] = {
        {"keydown", "shift", "held shift 1 control 0 alt 0 A 0 a 0 left 0 button 000"},
        {"keydown", "a", "held shift 1 control 0 alt 0 A 1 a 0 left 0 button 000"},
        {"keyup", "shift", "held shift 0 control 0 alt 0 A 1 a 0 left 0 button 000"},
        {"keyup", "a", "held shift 0 control 0 alt 0 A 0 a 0 left 0 button 000"},
        {"mousedown", "3", "held shift 0 control 0 alt 0 A 0 a 0 left 0 button 001"},
        {"mouseup", "3", "held shift 0 control 0 alt 0 A 0 a 0 left 0 button 000"},
    };
    std::size_t from = 0;
    for (const auto& step : steps) {
        ASSERT_EQ(runCommand({"xdotool", step.action, step.what}), 0);
        ASSERT_TRUE(saysNext(probe, step.held, from)) << step.action << " " << step.what;
    }
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

TEST_P(Soundness, WhatIsHeldWhenTheWindowLosesTheFocusIsLetGo) {
    RunningProbe probe(GetParam(), {"--held"});
    probe.moveMouse(100, 100);
    ASSERT_EQ(runCommand({"xdotool", "keydown", "a"}), 0);
    ASSERT_EQ(runCommand({"xdotool", "mousedown", "1"}), 0);
    ASSERT_TRUE(probe.saysEventually("held shift 0 control 0 alt 0 A 0 a 1 left 0 button 100"));
    // The releases go nowhere while no window has the focus.
    probe.withFocusAway([&] {
        EXPECT_TRUE(probe.saysEventually("held shift 0 control 0 alt 0 A 0 a 0 left 0 button 000"));
        EXPECT_EQ(runCommand({"xdotool", "keyup", "a"}), 0);
        EXPECT_EQ(runCommand({"xdotool", "mouseup", "1"}), 0);
    });
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

TEST_P(Soundness, TheWheelScrollsOneStepAtThePointerAndPressesNoButton) {
    RunningProbe probe(GetParam());
    probe.moveMouse(100, 120);
    ASSERT_TRUE(probe.saysEventually("event mouseMove 100 120 0"));
    for (const char* button : {"4", "5", "6", "7"}) ASSERT_EQ(runCommand({"xdotool", "click", button}), 0);
    EXPECT_TRUE(saysInOrder(probe, {"app mouseScrolled 0.0 1.0 mouse 100 120", "event mouseScroll 100 120 0.0 1.0",
                                    "app mouseScrolled 0.0 -1.0 mouse 100 120", "event mouseScroll 100 120 0.0 -1.0",
                                    "app mouseScrolled 1.0 0.0 mouse 100 120", "event mouseScroll 100 120 1.0 0.0",
                                    "app mouseScrolled -1.0 0.0 mouse 100 120", "event mouseScroll 100 120 -1.0 0.0"}));
    EXPECT_EQ(probe.output().find("mousePressed"), std::string::npos) << probe.output();
}
