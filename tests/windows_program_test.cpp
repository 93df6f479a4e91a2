// The Windows build (make windows) as a user meets it, under Wine on the test display: the demo on each window,
// driven with xdotool, looked at through screenshots (the same pixels as on Linux), its standard output and exit
// status compared exactly. Skipped with one line where Wine or the Windows build is missing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RunningPrograms.h"
#include "support/SoundServer.h"
#include "support/TemporaryDataFolder.h"

using namespace demo;

namespace {

const char* const wine = "/usr/lib/wine/wine64";

struct OnWindowsWindow {
    const char* name;
    const char* executable;
};
void PrintTo(const OnWindowsWindow& window, std::ostream* out) { *out << window.name; }

// The shell's words that start `executable` under Wine with the arguments, in the tests' own Wine prefix (made by
// the wine_prefix test), Wine's own messages off unless the environment asks for some (WINEDEBUG).
std::vector<std::string> wrapped(const std::string& executable, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"-c",
                                      "WINEPREFIX=" SPARKFIELD_WINE_PREFIX " WINEDEBUG=${WINEDEBUG:--all} exec " +
                                          std::string(wine) + " \"$0\" \"$@\"",
                                      executable};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// A program of the Windows build started by Wine in the folder; once its window of the size is up (a width of 0:
// at once).
struct UnderWine : ProgramRun {
    UnderWine(const std::string& executable, const std::string& workingDirectory, int width, int height,
              const std::vector<std::string>& environment = {}, const std::vector<std::string>& arguments = {})
        : ProgramRun("/bin/sh", workingDirectory, wrapped(executable, arguments), environment) {
        // Wine starts its own services at a program's start: waits are long where the machine is busy.
        if (width > 0) {
            EXPECT_TRUE(waitForWindowOfSize(width, height, std::chrono::minutes(2))) << output() << errorOutput();
        }
    }
    // Wine's services end a little after the last program: the next test starts them again on its own display.
    ~UnderWine() {
        waitForExit(std::chrono::minutes(1));
        runCommand({"env", "WINEPREFIX=" SPARKFIELD_WINE_PREFIX, "/usr/lib/wine/wineserver", "-w"});
    }
};

// The demo under Wine, once its window shows the status line.
struct DemoUnderWine : UnderWine {
    DemoUnderWine(const OnWindowsWindow& window, const std::string& workingDirectory)
        : UnderWine(window.executable, workingDirectory, windowWidth, windowHeight) {
        EXPECT_TRUE(eventually([&] { return shownParticleCount(look()) >= 0; }, particlesGoneWithin));
    }
};

bool wineRuns() { return std::filesystem::exists(wine); }

// Whether the program's output holds the text within a minute: a program under Wine on a busy machine is slow.
bool saysWithin(const ProgramRun& program, const std::string& text) {
    return eventually([&] { return program.output().find(text) != std::string::npos; }, std::chrono::minutes(1));
}

const std::string windowsProbe = SPARKFIELD_WINDOWS_BUILD "/tests/windows/probe_app.exe";

class WindowsDemo : public ::testing::TestWithParam<OnWindowsWindow> {
protected:
    void SetUp() override {
        if (!wineRuns()) GTEST_SKIP() << "no Wine (" << wine << "): the Windows build is not run";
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
    expectTheFramedMessageTheStatusAndTheInstruction(view);
    demo.key("Escape");
    EXPECT_EQ(demo.waitForExit(std::chrono::minutes(1)), 0);
    EXPECT_EQ(demo.output(), warningLine);
}

// The demo's vertical sync is asked of the driver through WGL_EXT_swap_control, on both windows: Wine's trace of
// its OpenGL driver names the call.
TEST_P(WindowsDemo, AsksForVerticalSyncThroughWgl) {
    TemporaryDataFolder folder("a\nb");
    UnderWine demo(GetParam().executable, folder.directory(), 0, 0,
                   {"SPARKFIELD_EXIT_AFTER_FRAMES=3", "WINEDEBUG=trace+wgl"});
    EXPECT_EQ(demo.waitForExit(std::chrono::minutes(2)), 0);
    EXPECT_NE(demo.errorOutput().find("wglSwapIntervalEXT (1)"), std::string::npos) << demo.errorOutput();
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

// The sound stream through Wine's PulseAudio driver into the tests' private server: the sound_stream example's tone
// at the window's middle, 495 Hz on both channels at 0.3, as on Linux and in the page.
TEST(WindowsSound, TheStreamsToneIsHeardThroughWinesSoundAtItsPitchAndAmplitude) {
    const std::string example = SPARKFIELD_WINDOWS_BUILD "/examples/sound_stream.exe";
    if (!wineRuns() || !std::filesystem::exists(example))
        GTEST_SKIP() << "no Wine or no Windows build: the Windows build's sound is not heard";
    const SoundServer server;
    UnderWine program(example, "/tmp", 640, 480, server.environment());
    // Input before the first frame is dropped: the mouse moves once the example's background shows.
    ASSERT_TRUE(eventually([&] { return program.look().at(600, 400) == Pixel{16, 20, 32}; }, std::chrono::minutes(1)));
    program.moveMouse(320, 240);
    // Four seconds from the first loud sample on: the tone may start at the pitch of the mouse before it came;
    // the last two seconds are the mouse's.
    const std::vector<float> heard = server.record(4 * 44100);
    ASSERT_FALSE(heard.empty()) << program.output() << program.errorOutput();
    const std::vector<float> last(heard.end() - 2 * 44100, heard.end());
    EXPECT_NEAR(toneFrequency(last, 0), 495.0, 1.0);
    EXPECT_NEAR(toneFrequency(last, 1), 495.0, 1.0);
    EXPECT_NEAR(peakOf(last, 0), 0.3f, 0.01f);
    program.key("Escape");
    EXPECT_EQ(program.waitForExit(std::chrono::minutes(1)), 0);
}

// Windows' paths in any characters: a program started in a folder named in German, Greek and Japanese loads an
// image from its data folder's absolute path (the working directory asked of Windows in UTF-16, the file opened
// through its wide-character calls) and shows it.
TEST(WindowsPaths, AnImageLoadsFromADataFolderWhosePathIsNotAscii) {
    const std::string program = SPARKFIELD_WINDOWS_BUILD "/tests/windows/windows_paths.exe";
    if (!wineRuns() || !std::filesystem::exists(program))
        GTEST_SKIP() << "no Wine or no Windows build: Windows' paths are not tried";
    const TemporaryDataFolder parent;
    const std::filesystem::path folder = std::filesystem::u8path(parent.directory() + "/Grüße Ωμέγα 日本");
    std::filesystem::create_directories(folder / "data");
    ASSERT_EQ(runCommand({"convert", "-size", "4x4", "xc:#3366cc", (folder / "data" / "picture.png").string()}), 0);
    UnderWine run(program, folder.string(), 320, 240);
    ASSERT_TRUE(saysWithin(run, " 4x4\n")) << run.output();
    const std::string line = run.output();
    EXPECT_EQ(line.rfind("loaded ", 0), 0u) << line;
    EXPECT_TRUE(endsWith(line, "\\Grüße Ωμέγα 日本/data/picture.png 4x4\n")) << line;
    EXPECT_TRUE(eventually([&] { return run.look().at(160, 120) == Pixel{0x33, 0x66, 0xcc}; })) << line;
    run.key("Escape");
    EXPECT_EQ(run.waitForExit(std::chrono::minutes(1)), 0);
}

// The installer as a user runs it, silent: the layer and the demo installed into the folder asked, the demo running
// from there, a Start menu folder; the uninstaller takes all of it away again.
TEST(WindowsInstaller, InstallsTheDemoWhichRunsFromThereAndTheUninstallerTakesItAway) {
    if (!wineRuns() || !std::filesystem::exists(SPARKFIELD_WINDOWS_INSTALLER))
        GTEST_SKIP() << "no Wine or no installer (make windows with nsis makes it): the installer is not tried";
    const std::filesystem::path folder = SPARKFIELD_WINE_PREFIX "/drive_c/SparkfieldTest";
    const std::filesystem::path menu = SPARKFIELD_WINE_PREFIX "/drive_c/users/" +
                                       std::string(std::getenv("USER") ? std::getenv("USER") : "root") +
                                       "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Sparkfield";
    std::filesystem::remove_all(folder);
    {
        UnderWine setup(SPARKFIELD_WINDOWS_INSTALLER, "/tmp", 0, 0, {}, {"/S", "/D=C:\\SparkfieldTest"});
        EXPECT_EQ(setup.waitForExit(std::chrono::minutes(5)), 0) << setup.errorOutput();
    }
    for (const char* installed :
         {"bin/sparkfield.exe", "bin/sparkfield-glfw.exe", "bin/libsparkfield.dll", "bin/data/readme.txt",
          "lib/cmake/Sparkfield/SparkfieldConfig.cmake", "lib/pkgconfig/sparkfield.pc",
          "include/sparkfield/sparkfield.h", "licenses/sparkfield.txt", "README.txt", "uninstall.exe"})
        EXPECT_TRUE(std::filesystem::exists(folder / installed)) << installed;
    EXPECT_TRUE(std::filesystem::exists(menu / "Sparkfield.lnk")) << menu;
    {
        UnderWine demo((folder / "bin/sparkfield.exe").string(), (folder / "bin").string(), 0, 0,
                       {"SPARKFIELD_EXIT_AFTER_FRAMES=3"});
        EXPECT_EQ(demo.waitForExit(std::chrono::minutes(2)), 0);
        EXPECT_EQ(demo.output(), "WARNING: this program may have an unresolved memory leak!\n");
    }
    {
        // The uninstaller runs again from a copy of itself: Wine's server waits for that too (UnderWine's end).
        UnderWine uninstall((folder / "uninstall.exe").string(), "/tmp", 0, 0, {}, {"/S"});
        EXPECT_EQ(uninstall.waitForExit(std::chrono::minutes(2)), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::exists(menu));
}

// The runner's contract on Windows: the probe, which writes every callback and core event it sees, on each window.
class WindowsRunner : public ::testing::TestWithParam<std::vector<std::string>> {
protected:
    void SetUp() override {
        if (!wineRuns() || !std::filesystem::exists(windowsProbe))
            GTEST_SKIP() << "no Wine or no Windows build: the runner is not tried on Windows";
    }
};

INSTANTIATE_TEST_SUITE_P(Window, WindowsRunner,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--glfw"}),
                         [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
                             return std::string(info.param.empty() ? "Glut" : "Glfw");
                         });

TEST_P(WindowsRunner, StartsWithSetupAndUpdateThenAlternatesUpdateAndDraw) {
    UnderWine probe(windowsProbe, "/tmp", 0, 0, {"SPARKFIELD_EXIT_AFTER_FRAMES=3"}, GetParam());
    EXPECT_EQ(probe.waitForExit(std::chrono::minutes(2)), 0);
    EXPECT_EQ(probe.output(), threeFrames);
}

// The first frame's gate: a button pressed before the first frame is not reported, its release is.
TEST_P(WindowsRunner, DropsMouseInputBeforeTheFirstFrame) {
    const SetupGate gate;
    std::vector<std::string> options = GetParam();
    options.insert(options.end(), {"--setup-waits-for", gate.path, "--quiet-frames"});
    UnderWine probe(windowsProbe, "/tmp", 640, 480, {}, options);
    probe.moveMouse(50, 60);
    probe.mouseDown(1);
    gate.open();
    ASSERT_TRUE(saysWithin(probe, "resize"));
    probe.mouseUp(1);
    ASSERT_TRUE(saysWithin(probe, "event mouseUp"));
    EXPECT_EQ(linesStartingWith(probe.output(), {"app mouse", "event mouse"}),
              (std::vector<std::string>{"app mouseReleasedAt 50 60 0", "app mouseReleased", "event mouseUp 50 60 0"}));
    probe.key("Escape");
}

// Ctrl+C, which Wine hands a console program as the console's Ctrl+C event, ends the program through its exit path
// at the end of a frame: status 130 (128 + SIGINT, as on Linux), the application's exit and its events first.
TEST_P(WindowsRunner, CtrlCEndsItThroughItsExitPath) {
    std::vector<std::string> options = GetParam();
    options.push_back("--quiet-frames");
    UnderWine probe(windowsProbe, "/tmp", 640, 480, {}, options);
    ASSERT_TRUE(saysWithin(probe, "resize"));
    probe.signal(SIGINT);
    EXPECT_EQ(probe.waitForExit(std::chrono::minutes(1)), 130);
    EXPECT_FALSE(probe.endedBySignal());
    EXPECT_TRUE(endsWith(probe.output(), probeShutdownLines)) << probe.output();
}

// An OpenGL that cannot give the programmable renderer (Mesa told to be 2.1 beneath Wine's WGL) is one line, and the
// program draws on with OpenGL 1.1's renderer, on both windows.
TEST_P(WindowsRunner, AProgrammableRendererTheOpenGLCannotGiveIsOneLineAndTheProgramDrawsOn) {
    std::vector<std::string> options = GetParam();
    options.push_back("--quiet-frames");
    UnderWine probe(windowsProbe, "/tmp", 640, 480,
                    {"SPARKFIELD_RENDERER=programmable", "MESA_GL_VERSION_OVERRIDE=2.1"}, options);
    EXPECT_TRUE(
        eventually([&] { return probe.look().at(320, 240) == RunningProbe::startingGrey; }, std::chrono::minutes(1)));
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(std::chrono::minutes(1)), 0);
    const std::string output = probe.output();
    EXPECT_EQ(output.rfind("OF_WARNING: ofSetRenderer: this OpenGL is 2.1", 0), 0u) << output;
    EXPECT_NE(output.find("; the programmable renderer needs OpenGL 3.3, and the layer draws with OpenGL 1.1's\n"),
              std::string::npos)
        << output;
}
