#pragma once
// The programs the tests run, started and waited for until their window is up at its size: the probe (which
// writes every callback and core event it sees) and the demo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/DemoFacts.h"
#include "support/XSession.h"

// The window a program runs on. Program tests run once on each (the suites' parameter): the probe is told which
// to open, and the demo comes as sparkfield (GLUT) and sparkfield-glfw.
struct OnWindow {
    const char* name;
    const char* demoExecutable;
    const char* probeOption;  // null for the GLUT window, the probe's default
    // How the window system signs its own messages, and what its message says when there is no display to open.
    const char* systemName;
    const char* noDisplayText;

    // The start of that message from the program.
    std::string noDisplayMessage(const std::string& program) const {
        return std::string(systemName) + " (" + program + "): " + noDisplayText;
    }

    // The probe's options with the one that picks this window.
    std::vector<std::string> probeOptions(std::vector<std::string> options) const {
        if (probeOption) options.push_back(probeOption);
        return options;
    }
};

inline const OnWindow glutWindow{"Glut", SPARKFIELD_EXECUTABLE, nullptr, "freeglut", "failed to open display"};
// GLFW's message goes on to name the display, or to say that DISPLAY is not set.
inline const OnWindow glfwWindow{"Glfw", SPARKFIELD_GLFW_EXECUTABLE, "--glfw", "glfw", "X11: "};

inline void PrintTo(const OnWindow& window, std::ostream* out) { *out << window.name; }

// A suite of program tests run once on each window.
class OnEachWindow : public ::testing::TestWithParam<OnWindow> {};

#define RUN_ON_EACH_WINDOW(suite)                                 \
    INSTANTIATE_TEST_SUITE_P(                                     \
        Window, suite, ::testing::Values(glutWindow, glfwWindow), \
        [](const ::testing::TestParamInfo<OnWindow>& info) { return std::string(info.param.name); })

// A file the probe's setup waits for (--setup-waits-for path): the test holds the first frame back until it opens
// the gate, instead of guessing how long its own steps take.
struct SetupGate {
    SetupGate() {
        static int made = 0;
        path = "/tmp/sparkfield-setup-gate-" + std::to_string(getpid()) + "-" + std::to_string(++made);
    }
    ~SetupGate() { std::remove(path.c_str()); }
    void open() const { std::ofstream{path}; }
    std::string path;
};

// What the probe writes as it ends through the shutdown handler.
const std::string probeShutdownLines = "app exit\nevent exit\napp destroyed\n";

// What the probe writes in a run of three frames (SPARKFIELD_EXIT_AFTER_FRAMES=3) on its 640x480 window.
const std::string threeFrames =
    "app setup\napp update\nevent setup\nevent update\n"
    "app windowResized 640 480\nevent resize 640 480\n"
    "app draw\nevent draw\napp update\nevent update\n"
    "app draw\nevent draw\napp update\nevent update\n"
    "app draw\nevent draw\n" +
    probeShutdownLines;

// The lines of `text` that start with one of the prefixes, in order.
inline std::vector<std::string> linesStartingWith(const std::string& text, const std::vector<std::string>& prefixes) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        for (const auto& prefix : prefixes)
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
                break;
            }
    return lines;
}

// The probe on the window, in /tmp with --quiet-frames and the given options, the pointer in the screen's far
// corner, once it has reported its window's
// size and shown its first frame (the starting grey in the window's middle). Input sent before that first frame
// would be dropped, so a test's input waits for it.
struct RunningProbe : ProgramRun {
    explicit RunningProbe(const OnWindow& window, std::vector<std::string> options = {},
                          const std::vector<std::string>& environment = {})
        : ProgramRun(PROBE_APP, "/tmp", window.probeOptions(withQuietFrames(std::move(options))), environment) {
        // The pointer leaves where the last test put it, so that a test's first move over the window is a move.
        runCommand({"xdotool", "mousemove", "1919", "1079"});
        EXPECT_TRUE(waitForWindow());
        EXPECT_TRUE(saysEventually("resize"));
        EXPECT_TRUE(eventually([&] {
            const WindowView view = look();
            return view.at(view.where.width / 2, view.where.height / 2) == startingGrey;
        }));
    }

    static constexpr Screenshot::Pixel startingGrey{200, 200, 200};

    // Waits until the probe has drawn `frames` frames more than when it was called, asking it with the n key: what
    // a frame's start applies (a mode change, the moves and sizes it asks the server for) is done by then.
    bool framesGoBy(int frames) {
        const int first = framesDrawn();
        return first >= 0 && eventually([&] { return framesDrawn() >= first + frames; }, std::chrono::seconds(60));
    }

private:
    // Asks for the count and reads the answer; -1 if none comes.
    int framesDrawn() {
        const std::string before = output();
        key("n");
        int answer = -1;
        // The answer is a line of its own, "frames N": other lines may hold the word too ("in later frames").
        eventually([&] {
            const std::string now = output();
            for (std::size_t line = before.size(); line < now.size();) {
                const std::size_t end = now.find('\n', line);
                if (end == std::string::npos) return false;
                const std::string text = now.substr(line, end - line);
                if (text.size() > 7 && text.compare(0, 7, "frames ") == 0 &&
                    text.find_first_not_of("0123456789", 7) == std::string::npos) {
                    answer = std::stoi(text.substr(7));
                    return true;
                }
                line = end + 1;
            }
            return false;
        });
        return answer;
    }

    static std::vector<std::string> withQuietFrames(std::vector<std::string> options) {
        options.push_back("--quiet-frames");
        return options;
    }
};

// The demo on the window, in the working directory, once its window is 1280x720 and shows its first frame (the
// status line; input before it would be dropped, a resize undone). The arguments go to the demo;
// with a wrapper (a shell command line that runs "$0"), the demo is started through it.
struct RunningDemo : ProgramRun {
    RunningDemo(const OnWindow& window, const std::string& workingDirectory,
                const std::vector<std::string>& arguments = {})
        : ProgramRun(window.demoExecutable, workingDirectory, arguments) {
        waitForItsWindow();
    }
    RunningDemo(const OnWindow& window, const std::string& workingDirectory, const std::string& wrapper)
        : ProgramRun("/bin/sh", workingDirectory, {"-c", wrapper, window.demoExecutable}) {
        waitForItsWindow();
    }

private:
    void waitForItsWindow() {
        EXPECT_TRUE(waitForWindow());
        EXPECT_TRUE(eventually([&] {
            const WindowGeometry g = geometry();
            return g.width == demo::windowWidth && g.height == demo::windowHeight;
        }));
        EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(look()) >= 0; }, demo::particlesGoneWithin));
    }
};
