// The demo where users push it: no display, tiny windows, a storm of F presses and of input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "support/TemporaryDataFolder.h"
#include "support/XSession.h"

namespace {

using Pixel = Screenshot::Pixel;

// The demo in a working directory whose readme has two lines, with its window up.
struct RunningDemo {
    RunningDemo() : folder("a\nb") {
        demo = std::make_unique<ProgramRun>(SPARKFIELD_EXECUTABLE, folder.directory());
        EXPECT_TRUE(demo->waitForWindow());
        EXPECT_TRUE(eventually([&] { return demo->geometry().width == 1280 && demo->geometry().height == 720; }));
    }
    // The box's top edge and the status text are drawn where they belong.
    bool drawsCorrectly() const {
        return eventually([&] {
            const WindowGeometry where = demo->geometry();
            const Screenshot shot = demo->screenshot();
            int frame = 0, status = 0;
            for (int x = 305; x <= 963; ++x) frame += shot.at(where.x + x, where.y + 320) == Pixel{255, 255, 255};
            for (int y = 8; y < 32; ++y)
                for (int x = 10; x < 120; ++x) status += shot.at(where.x + x, where.y + y) == Pixel{255, 0, 128};
            return where.width == 1280 && frame == 659 && status > 50;
        });
    }
    TemporaryDataFolder folder;  // outlives the demo that runs in it
    std::unique_ptr<ProgramRun> demo;
};

}  // namespace

TEST(Faults, WithoutAnXDisplayOneClearLineAndAFailureStatus) {
    for (const std::string& display : {std::string("DISPLAY"), std::string("DISPLAY=nowhere:0")}) {
        ProgramRun demo(SPARKFIELD_EXECUTABLE, SPARKFIELD_BIN_DIR, {}, {display});
        const int status = demo.waitForExit();
        EXPECT_GT(status, 0) << display;
        EXPECT_LT(status, 128) << display << ": ended by a signal";
        const std::string errors = demo.errorOutput();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find("failed to open display"), std::string::npos) << errors;
        EXPECT_EQ(demo.output(), "") << display;
    }
}

TEST(Faults, ATinyWindowKeepsRunningAndRecovers) {
    RunningDemo run;
    const std::string window = std::to_string(run.demo->window());
    runCommand({"xdotool", "windowsize", window, "1", "1"});
    EXPECT_TRUE(eventually([&] { return run.demo->geometry().width == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    runCommand({"xdotool", "windowsize", window, "1280", "720"});
    EXPECT_TRUE(run.drawsCorrectly());
    EXPECT_TRUE(run.demo->running());
}

TEST(Faults, FiftyQuickFPressesEndInAWindowAgain) {
    RunningDemo run;
    const WindowGeometry before = run.demo->geometry();
    run.demo->moveMouse(640, 360);
    runCommand({"xdotool", "key", "--delay", "15", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f",
                "f",       "f",   "f",       "f",  "f", "f", "f", "f", "f", "f", "f", "f", "f", "f",
                "f",       "f",   "f",       "f",  "f", "f", "f", "f", "f", "f", "f", "f", "f", "f",
                "f",       "f",   "f",       "f",  "f", "f", "f", "f", "f", "f", "f", "f"});
    EXPECT_TRUE(eventually([&] {
        const WindowGeometry g = run.demo->geometry();
        return g.x == before.x && g.y == before.y && g.width == 1280 && g.height == 720;
    })) << run.demo->geometry().x
        << "," << run.demo->geometry().y << " " << run.demo->geometry().width << "x" << run.demo->geometry().height;
    EXPECT_TRUE(run.drawsCorrectly());
    run.demo->key("Escape");
    EXPECT_EQ(run.demo->waitForExit(), 0);
}

TEST(Faults, ABurstOfThousandsOfEventsLeavesItRunning) {
    RunningDemo run;
    run.demo->moveMouse(640, 360);
    std::vector<std::string> keys{"xdotool", "key", "--delay", "0"};
    for (int i = 0; i < 1000; ++i) keys.push_back(i % 2 ? "Up" : "f");  // an even number of F presses
    runCommand(keys);
    std::vector<std::string> mouse{"xdotool"};
    for (int i = 0; i < 500; ++i) {
        mouse.insert(mouse.end(), {"mousemove", "--window", std::to_string(run.demo->window()),
                                   std::to_string(100 + i % 900), std::to_string(100 + i % 500)});
        if (i % 10 == 0) mouse.insert(mouse.end(), {"mousedown", std::to_string(1 + i % 3)});
        if (i % 10 == 5) mouse.insert(mouse.end(), {"mouseup", std::to_string(1 + i % 3)});
    }
    runCommand(mouse);
    for (const char* button : {"1", "2", "3"}) runCommand({"xdotool", "mouseup", button});
    EXPECT_TRUE(run.demo->running());
    EXPECT_TRUE(eventually([&] { return run.demo->geometry().width == 1280; }));
    run.demo->key("Escape");
    EXPECT_EQ(run.demo->waitForExit(), 0);
    EXPECT_EQ(run.demo->output(), "WARNING: this program may have an unresolved memory leak!\n");
}
