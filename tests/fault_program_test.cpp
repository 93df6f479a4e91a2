// The demo where users push it: no display, tiny windows, a storm of F presses and of input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

namespace {

// The demo in a working directory whose readme has two lines, with its window up.
struct DemoWithTwoLines {
    // The folder is declared before the program, so it is built first and its directory exists
    // when the demo starts in it.
    explicit DemoWithTwoLines(const OnWindow& window) : folder("a\nb"), program(window, folder.directory()) {}
    // The box's top edge and the status text are drawn where they belong.
    bool drawsCorrectly() {
        // Each attempt takes a new look at the window, so a frame caught halfway through a resize
        // only costs another try.
        return eventually([&] {
            const WindowView view = program.look();
            int frame = 0, status = 0;
            // Both ends of the edge count, hence the + 1 in the comparison below: one pixel of
            // another colour along the edge fails the attempt.
            for (int x = demo::boxLeft; x <= demo::boxRight; ++x) frame += view.at(x, demo::boxTop) == demo::white;
            // The text is only sampled: more than 50 pixels of the status colour within x 10 to
            // 119 and y 8 to 31 will do, so its exact wording and glyphs don't matter.
            for (int y = 8; y < 32; ++y)
                for (int x = 10; x < 120; ++x) status += view.at(x, y) == demo::statusColour;
            return view.where.width == demo::windowWidth && frame == demo::boxRight - demo::boxLeft + 1 && status > 50;
        });
    }
    TemporaryDataFolder folder;  // outlives the demo that runs in it
    RunningDemo program;
};

}  // namespace

class Faults : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Faults);

TEST_P(Faults, WithoutAnXDisplayOneClearLineAndAFailureStatus) {
    for (const std::string& display : {std::string("DISPLAY"), std::string("DISPLAY=nowhere:0")}) {
        ProgramRun demo(GetParam().demoExecutable, SPARKFIELD_BIN_DIR, {}, {display});
        const int status = demo.waitForExit();
        EXPECT_GT(status, 0) << display;
        // By shell convention, a status of 128 or more stands for death by a signal, so 1 to 127
        // means the demo ended by itself with a failure.
        EXPECT_LT(status, 128) << display << ": ended by a signal";
        const std::string errors = demo.errorOutput();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // The window system signs its message with the program's name.
        const std::string program = std::filesystem::path(GetParam().demoExecutable).filename();
        // rfind with position 0 can match only at the start, so this is a prefix test and the rest
        // of the line is free.
        EXPECT_EQ(errors.rfind(GetParam().noDisplayMessage(program), 0), 0u) << errors;
        EXPECT_EQ(demo.output(), "") << display;
    }
}

TEST_P(Faults, ATinyWindowKeepsRunningAndRecovers) {
    DemoWithTwoLines run(GetParam());
    const std::string window = std::to_string(run.program.window());
    runCommand({"xdotool", "windowsize", window, "1", "1"});
    // The resize arrives asynchronously. Without this wait the pause below could pass while the
    // window still has its old size.
    EXPECT_TRUE(eventually([&] { return run.program.geometry().width == 1; }));
    // Leaves the demo time to run at 1x1 before the window grows again.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    runCommand({"xdotool", "windowsize", window, "1280", "720"});
    EXPECT_TRUE(run.drawsCorrectly());
    EXPECT_TRUE(run.program.running());
}

TEST_P(Faults, FiftyQuickFPressesEndInAWindowAgain) {
    DemoWithTwoLines run(GetParam());
    // The position is kept as well as the size, because leaving full screen must put the window
    // back where it was.
    const WindowGeometry before = run.program.geometry();
    run.program.moveMouse(640, 360);
    // Fifty presses, an even number, so the last one leaves full screen. An odd count would end in
    // it and fail the geometry check.
    runCommand({"xdotool", "key", "--delay", "15", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f",
                "f",       "f",   "f",       "f",  "f", "f", "f", "f", "f", "f", "f", "f", "f", "f",
                "f",       "f",   "f",       "f",  "f", "f", "f", "f", "f", "f", "f", "f", "f", "f",
                "f",       "f",   "f",       "f",  "f", "f", "f", "f", "f", "f", "f", "f"});
    EXPECT_TRUE(eventually([&] {
        return run.program.geometry() == WindowGeometry{before.x, before.y, demo::windowWidth, demo::windowHeight};
    })) << run.program.geometry().x
        << "," << run.program.geometry().y << " " << run.program.geometry().width << "x"
        << run.program.geometry().height;
    EXPECT_TRUE(run.drawsCorrectly());
    run.program.key("Escape");
    EXPECT_EQ(run.program.waitForExit(), 0);
}

TEST_P(Faults, ABurstOfThousandsOfEventsLeavesItRunning) {
    DemoWithTwoLines run(GetParam());
    run.program.moveMouse(640, 360);
    std::vector<std::string> keys{"xdotool", "key", "--delay", "0"};
    for (int i = 0; i < 1000; ++i) keys.push_back(i % 2 ? "Up" : "f");  // an even number of F presses
    runCommand(keys);
    std::vector<std::string> mouse{"xdotool"};
    for (int i = 0; i < 500; ++i) {
        mouse.insert(mouse.end(), {"mousemove", "--window", std::to_string(run.program.window()),
                                   std::to_string(100 + i % 900), std::to_string(100 + i % 500)});
        // Press and release name different buttons: i = 0 presses 1, i = 5 releases 3, i = 10
        // presses 2, i = 15 releases 1. Buttons therefore overlap, and 2, pressed at i = 490, is
        // still down at the end.
        if (i % 10 == 0) mouse.insert(mouse.end(), {"mousedown", std::to_string(1 + i % 3)});
        if (i % 10 == 5) mouse.insert(mouse.end(), {"mouseup", std::to_string(1 + i % 3)});
    }
    runCommand(mouse);
    // Releases whatever the burst left held, so that no button stays down on the display after it.
    for (const char* button : {"1", "2", "3"}) runCommand({"xdotool", "mouseup", button});
    EXPECT_TRUE(run.program.running());
    // The queued F presses may still be working through, so the windowed width is waited for
    // before Escape is sent.
    EXPECT_TRUE(eventually([&] { return run.program.geometry().width == 1280; }));
    run.program.key("Escape");
    EXPECT_EQ(run.program.waitForExit(), 0);
    // Compared whole after the exit, so one extra line printed during the burst fails the test.
    EXPECT_EQ(run.program.output(), demo::warningLine);
}
