// The Windows build (make windows) as a user meets it, under Wine on the test display: the demo on each window,
// driven with xdotool, looked at through screenshots (the same pixels as on Linux), its standard output and exit
// status compared exactly. Skipped with one line where Wine or the Windows build is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

using namespace demo;

namespace {

const char* const wine = "/usr/lib/wine/wine64";

struct OnWindowsWindow {
    const char* name;
    const char* executable;
};
void PrintTo(const OnWindowsWindow& window, std::ostream* out) { *out << window.name; }

// The demo started by Wine in the folder, in the tests' own Wine prefix (made by the wine_prefix test), Wine's own
// messages off; once its window shows the status line.
struct DemoUnderWine : ProgramRun {
    DemoUnderWine(const OnWindowsWindow& window, const std::string& workingDirectory)
        : ProgramRun(
              "/bin/sh", workingDirectory,
              {"-c", "WINEPREFIX=" SPARKFIELD_WINE_PREFIX " WINEDEBUG=-all exec " + std::string(wine) + " \"$0\"",
               window.executable}) {
        // Wine starts its own services at a program's start: waits are long where the machine is busy.
        EXPECT_TRUE(waitForWindowOfSize(windowWidth, windowHeight, std::chrono::minutes(2)));
        EXPECT_TRUE(eventually([&] { return shownParticleCount(look()) >= 0; }, particlesGoneWithin));
    }
    // Wine's services end a little after the last program: the next test starts them again on its own display.
    ~DemoUnderWine() {
        waitForExit(std::chrono::minutes(1));
        runCommand({"env", "WINEPREFIX=" SPARKFIELD_WINE_PREFIX, "/usr/lib/wine/wineserver", "-w"});
    }
};

class WindowsDemo : public ::testing::TestWithParam<OnWindowsWindow> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(wine)) GTEST_SKIP() << "no Wine (" << wine << "): the Windows build is not run";
        if (!std::filesystem::exists(GetParam().executable))
            GTEST_SKIP() << "no Windows build (" << GetParam().executable << "): make windows makes it";
    }
};

INSTANTIATE_TEST_SUITE_P(Window, WindowsDemo,
                         ::testing::Values(OnWindowsWindow{"Glut", SPARKFIELD_WINDOWS_BUILD "/sparkfield.exe"},
                                           OnWindowsWindow{"Glfw", SPARKFIELD_WINDOWS_BUILD "/sparkfield-glfw.exe"}),
                         [](const ::testing::TestParamInfo<OnWindowsWindow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

TEST_P(WindowsDemo, ShowsTheFramedMessageTheStatusAndTheInstructionAndEndsOnEscape) {
    TemporaryDataFolder folder("a\nb");
    DemoUnderWine demo(GetParam(), folder.directory());
    const WindowView view = lookOnceParticlesAreGone(demo);
    ASSERT_EQ(shownParticleCount(view), 0);
    EXPECT_TRUE(boxShown(view));
    EXPECT_EQ(view.at(boxLeft - 1, boxTop), black);
    EXPECT_EQ(view.at(boxLeft, boxBottom), black);
    EXPECT_EQ(leftmostColumnOf(view, statusColour, 5, 32, 200), 10 + firstInkColumn('F'));
    EXPECT_EQ(leftmostColumnOf(view, instructionColour, 5, 22, 1280), 990 + firstInkColumn('P'));
    demo.key("Escape");
    EXPECT_EQ(demo.waitForExit(std::chrono::minutes(1)), 0);
    EXPECT_EQ(demo.output(), warningLine);
}

// The window manager's close request reaches the replaced window procedure as Windows' close: status 0.
TEST_P(WindowsDemo, TheWindowsCloseEndsItWithStatus0) {
    TemporaryDataFolder folder("a\nb");
    DemoUnderWine demo(GetParam(), folder.directory());
    demo.sendCloseRequest();
    EXPECT_EQ(demo.waitForExit(std::chrono::minutes(1)), 0);
    EXPECT_EQ(demo.output(), warningLine);
}
