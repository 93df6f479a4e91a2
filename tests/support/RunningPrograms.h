#pragma once
// The programs the tests run, started and waited for until their window is up at its size: the probe (which
// writes every callback and core event it sees) and the demo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DemoFacts.h"
#include "support/XSession.h"

// What the probe writes as it ends through the shutdown handler.
const std::string probeShutdownLines = "app exit\nevent exit\napp destroyed\n";

// The probe in /tmp with --quiet-frames and the given options, once it has reported its window's size.
struct RunningProbe : ProgramRun {
    explicit RunningProbe(std::vector<std::string> options = {}, const std::vector<std::string>& environment = {})
        : ProgramRun(PROBE_APP, "/tmp", withQuietFrames(std::move(options)), environment) {
        EXPECT_TRUE(waitForWindow());
        EXPECT_TRUE(saysEventually("resize"));
    }

private:
    static std::vector<std::string> withQuietFrames(std::vector<std::string> options) {
        options.push_back("--quiet-frames");
        return options;
    }
};

// The demo in the working directory, once its window is 1280x720. The arguments go to the demo; with a wrapper
// (a shell command line that runs "$0"), the demo is started through it.
struct RunningDemo : ProgramRun {
    explicit RunningDemo(const std::string& workingDirectory, const std::vector<std::string>& arguments = {})
        : ProgramRun(SPARKFIELD_EXECUTABLE, workingDirectory, arguments) {
        waitForItsWindow();
    }
    RunningDemo(const std::string& workingDirectory, const std::string& wrapper)
        : ProgramRun("/bin/sh", workingDirectory, {"-c", wrapper, SPARKFIELD_EXECUTABLE}) {
        waitForItsWindow();
    }

private:
    void waitForItsWindow() {
        EXPECT_TRUE(waitForWindow());
        EXPECT_TRUE(eventually([&] {
            const WindowGeometry g = geometry();
            return g.width == demo::windowWidth && g.height == demo::windowHeight;
        }));
    }
};
