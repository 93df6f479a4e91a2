// What a program's window does on the screen and how it ends: full screen and back, the ways out, the demo's own
// keys and mouse. These run twice, on the bare test display and again under a window manager.
#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

using demo::Pixel;

// The fixture classes are empty: each one only gives its group of tests a suite name, and the
// window kind a test runs on comes from GetParam().
class ProgramHarness : public OnEachWindow {};
RUN_ON_EACH_WINDOW(ProgramHarness);

class Window : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Window);

class DemoWindow : public OnEachWindow {};
RUN_ON_EACH_WINDOW(DemoWindow);

// Starts the probe through ProgramRun itself, so that waiting for the window, reading its place,
// taking a screenshot, closing and collecting the output are each checked one after another.
TEST_P(ProgramHarness, StartsFindsLooksAtAndClosesAProgram) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--quiet-frames"}));
    ASSERT_TRUE(probe.waitForWindow());
    EXPECT_TRUE(eventually([&] { return probe.geometry().width == 640 && probe.geometry().height == 480; }));
    // Read only once the size has settled, because the pixel looked at next is computed from it:
    // for 640 by 480, the one 320 right and 240 down from the window's corner.
    const WindowGeometry where = probe.geometry();
    // A fresh window is cleared to the starting grey.
    EXPECT_TRUE(eventually([&] {
        return probe.screenshot().at(where.x + where.width / 2, where.y + where.height / 2) ==
               RunningProbe::startingGrey;
    }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    // The whole output is compared, so one line too many fails as surely as a missing one. It is
    // read after the exit, when the shutdown lines have been written.
    EXPECT_EQ(probe.output(),
              "app setup\nevent setup\napp windowResized 640 480\nevent resize 640 480\n" + probeShutdownLines);
}

TEST_P(Window, AnImageBecomesTheWindowsIconForTheWindowManager) {
    RunningProbe probe(GetParam(), {"--icon"});
    // The property holds the width, the height and then one ARGB value per pixel, row by row: 2 by
    // 3 makes six pixels, eight values in all. The last row but one ends in a half-transparent
    // white and the last pixel is fully transparent, so alpha is checked along with the colours.
    const std::vector<unsigned long> icon = {2,          3,          0xffff0000, 0xff00ff00,
                                             0xff0000ff, 0x80ffffff, 0xff000000, 0x00000000};
    EXPECT_TRUE(eventually([&] { return probe.cardinals("_NET_WM_ICON") == icon; }));
    EXPECT_NE(probe.output().find("icon set\n"), std::string::npos);
}

struct WayOut {
    const char* name;
    // A plain function pointer, so the lambdas given for it can capture nothing; the program
    // reaches them as the argument.
    void (*take)(ProgramRun& program);
    // The probe's last line before its shutdown lines.
    const char* lastLineBefore;
    // The exit status the process must end with.
    int status;
};

// Found by GoogleTest through the argument's type, so that a failure names the way out instead of
// dumping the struct's bytes.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class WaysOut : public ::testing::TestWithParam<std::tuple<OnWindow, WayOut>> {};

TEST_P(WaysOut, EndTheProcessThroughTheShutdownHandler) {
    const auto& [window, way] = GetParam();
    RunningProbe probe(window);
    way.take(probe);
    EXPECT_EQ(probe.waitForExit(), way.status);
    // Only the end is compared, but without a gap: the way's last line must be followed directly
    // by the shutdown lines. For a close request or a destroyed window that line is still the
    // resize from the start, so neither may write an event of its own.
    EXPECT_TRUE(endsWith(probe.output(), std::string(way.lastLineBefore) + "\n" + probeShutdownLines))
        << probe.output();
}

INSTANTIATE_TEST_SUITE_P(
    Window, WaysOut,
    ::testing::Combine(::testing::Values(glutWindow, glfwWindow),
                       ::testing::Values(WayOut{"Escape", [](ProgramRun& p) { p.key("Escape"); }, "event keyDown 27",
                                                0},
                                         WayOut{"CloseRequest", [](ProgramRun& p) { p.sendCloseRequest(); },
                                                "event resize 640 480", 0},
                                         WayOut{"DestroyedWindow", [](ProgramRun& p) { p.destroyWindow(); },
                                                "event resize 640 480", 0},
                                         // The probe calls ofExit(3) after it has written the key.
                                         WayOut{"ofExit", [](ProgramRun& p) { p.key("e"); }, "app keyPressed 101", 3})),
    [](const ::testing::TestParamInfo<std::tuple<OnWindow, WayOut>>& info) {
        // Joins window and way, as in the window's name followed by "_Escape"; two windows times
        // four ways give eight tests, whose names must differ.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_P(Window, FullScreenFillsTheScreenAndLeavingRestoresSizeAndPlace) {
    RunningProbe probe(GetParam());
    const WindowGeometry before = probe.geometry();
    probe.key("f");
    EXPECT_TRUE(eventually([&] { return probe.geometry() == WindowGeometry{0, 0, 1920, 1080}; }));
    EXPECT_TRUE(probe.saysEventually("event resize 1920 1080"));
    probe.key("g");  // already full screen: nothing changes
    probe.key("m");
    EXPECT_TRUE(probe.saysEventually("mode 1"));
    probe.key("f");
    EXPECT_TRUE(eventually([&] {
        // The place is the one measured before full screen, while the size is the fixed 640 by 480
        // the probe opens with.
        return probe.geometry() == WindowGeometry{before.x, before.y, 640, 480};
    })) << probe.geometry().x
        << "," << probe.geometry().y << " " << probe.geometry().width << "x" << probe.geometry().height;
    probe.key("m");
    EXPECT_TRUE(probe.saysEventually("mode 0"));
}

TEST_P(Window, FullScreenTwiceWithinOneFrameLeavesTheWindowWhereItWas) {
    RunningProbe probe(GetParam());
    // A window manager places the window away from the corner itself: what shows that the move arrived is a new
    // place, not any place but the corner.
    const WindowGeometry placed = probe.geometry();
    ASSERT_EQ(runCommand({"xdotool", "windowmove", std::to_string(probe.window()), "200", "150"}), 0);
    ASSERT_TRUE(eventually([&] { return !(probe.geometry() == placed); }));
    // Measured again rather than taken as 200, 150, since a window manager's frame may shift where
    // the window really lands.
    const WindowGeometry before = probe.geometry();
    probe.key("t");
    // Without this wait the geometry check below could pass before the key had even arrived, as it
    // expects no change.
    ASSERT_TRUE(probe.saysEventually("app keyPressed 116"));
    probe.key("m");
    ASSERT_TRUE(probe.saysEventually("mode 0"));
    EXPECT_TRUE(eventually([&] { return probe.geometry() == before; }));
    // Still there a moment later: no move was merely pending.
    probe.key("m");
    // A single look on purpose: retrying would forgive a window that had moved and come back.
    EXPECT_TRUE(probe.geometry() == before);
}

TEST_P(DemoWindow, FKeepsTheMessageAndSwitchesFullScreenAndAnyOtherKeyHidesIt) {
    TemporaryDataFolder folder("a\nb");
    RunningDemo program(GetParam(), folder.directory());
    const WindowGeometry before = program.geometry();
    program.key("f");
    EXPECT_TRUE(eventually([&] { return program.geometry() == WindowGeometry{0, 0, 1920, 1080}; }));
    // The instruction follows the right edge; the box stays, centred in the larger window.
    EXPECT_TRUE(eventually([&] {
        // One screenshot serves all three conditions, so they must hold in the same frame.
        const WindowView view = program.look();
        return demo::leftmostColumnOf(view, demo::instructionColour, 5, 22, 1920) == 1630 + demo::firstInkColumn('P') &&
               view.at(demo::fullScreenBoxLeft, 500) == demo::white && view.at(1283, 500) == demo::white;
    }));
    program.key("f");
    EXPECT_TRUE(eventually([&] {
        return program.geometry() == WindowGeometry{before.x, before.y, demo::windowWidth, demo::windowHeight};
    }));
    // Particles are white like the box's outline, so the box is looked for only when none are left
    // to be mistaken for it.
    EXPECT_TRUE(demo::boxShown(demo::lookOnceParticlesAreGone(program)));
    program.key("x");
    EXPECT_TRUE(eventually([&] {
        const WindowView view = program.look();
        int black = 0;
        // Counts the black pixels along the row of the box's top edge, each comparison adding 0 or
        // 1. Asking for more than 600 instead of the full width leaves room for particles crossing
        // the row.
        for (int x = demo::boxLeft; x <= demo::boxRight; ++x) black += view.at(x, demo::boxTop) == demo::black;
        return black > 600;
    }));
    program.key("Escape");
    EXPECT_EQ(program.waitForExit(), 0);
}

// With Shift the key arrives as "F" (70) and not "f" (102); both must switch the mode without
// hiding the box.
TEST_P(DemoWindow, ShiftFSwitchesToFullScreenAndKeepsTheMessage) {
    const TemporaryDataFolder folder("hello\n");
    RunningDemo program(GetParam(), folder.directory());
    program.key("shift+f");
    ASSERT_TRUE(eventually([&] { return program.geometry().width == 1920; }));
    EXPECT_TRUE(eventually([&] { return program.look().at(demo::fullScreenBoxLeft, 540) == demo::white; }));
    program.key("Escape");
    EXPECT_EQ(program.waitForExit(), 0);
}

TEST_P(DemoWindow, AHeldButtonSpraysParticlesAtThePointer) {
    TemporaryDataFolder folder("");
    RunningDemo program(GetParam(), folder.directory());
    // Hides the box first, so that white found near the pointer later comes from particles.
    program.key("x");
    // The starting point: nothing white within 40 pixels, a wider circle than the 15 in which
    // particles must then appear.
    EXPECT_FALSE(demo::whiteNear(demo::lookOnceParticlesAreGone(program), 1000, 600, 40));
    program.moveMouse(1000, 600);
    program.mouseDown(1);
    EXPECT_TRUE(eventually([&] { return demo::whiteNear(program.look(), 1000, 600, 15); }));
    // The button stays down during the move, so the spray has to follow the pointer without a new
    // press.
    program.moveMouse(200, 600);
    EXPECT_TRUE(eventually([&] { return demo::whiteNear(program.look(), 200, 600, 15); }));
    program.mouseUp(1);
    // Particles run out only if the release reached the program; a button still held would keep
    // adding them.
    const WindowView afterwards = demo::lookOnceParticlesAreGone(program);
    EXPECT_EQ(demo::shownParticleCount(afterwards), 0);
    EXPECT_FALSE(demo::whiteNear(afterwards, 200, 600, 40));
    program.sendCloseRequest();
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_EQ(program.output(), demo::warningLine);
}
