// The web build in headless chromium, as a user meets it: every page shows what its desktop program shows (the
// pixels examples/checks.txt names, and the demo's status line, hint and framed readme), a held mouse button
// sprays particles at the pointer, a key hides the box, and Escape ends the demo through its exit path, the page
// saying so with the status; a saved frame comes to the user as a download.
#include <gtest/gtest.h>
#include <sparkfield/graphics/ofImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/BrowserPage.h"
#include "support/DemoFacts.h"
#include "support/PaceReport.h"
#include "support/PixelChecks.h"
#include "support/TemporaryDataFolder.h"

namespace {

// The page in `browser` shows every pixel of `checks` (at once or soon).
void expectShows(BrowserPage& browser, const std::vector<PixelCheck>& checks) {
    EXPECT_FALSE(checks.empty());
    WindowView view;
    const bool shown = eventually(
        [&] {
            view = browser.look();
            for (const PixelCheck& check : checks)
                if (!closeTo(view.at(check.x, check.y), check.colour)) return false;
            return true;
        },
        pageTimeout);
    for (const PixelCheck& check : checks) {
        const auto seen = view.at(check.x, check.y);
        EXPECT_TRUE(closeTo(seen, check.colour))
            << "at " << check.x << "," << check.y << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
    EXPECT_TRUE(shown);
}

// The page `page` shows every pixel of `checks`, and its console says nothing amiss; gives what the program wrote.
std::string expectShowsItsChecks(const std::string& page, const std::vector<PixelCheck>& checks) {
    SCOPED_TRACE(page);
    BrowserPage browser(page);
    expectShows(browser, checks);
    EXPECT_EQ(browser.consoleComplaints(), "");
    return browser.output();
}

const std::string sourceDir = SPARKFIELD_SOURCE_DIR;

// What the page plays, heard through a tap of its own on the page's sound node (once the program has one: input
// reaches it at its next frame): `frames` frames from the first that is not silence, the frequency of their left side
// (from the median distance between upward zero crossings, placed between samples) and each side's peak.
struct Heard {
    double frequency = 0;
    double left = 0, right = 0;
};

Heard hear(BrowserPage& page, int frames) {
    const std::string answer = page.runScript(
        "new Promise(function (done) { var started = performance.now(); (function listen() {"
        " var node = Module.sparkfieldSoundNode; if (!node) return performance.now() - started > 600000 ?"
        " done('no sound') : requestAnimationFrame(listen);"
        " var context = node.context, tap = context.createScriptProcessor(1024, 2, 2), got = 0, wanted = " +
        std::to_string(frames) +
        ", crossings = [], last = 0, left = 0, right = 0;"
        " tap.onaudioprocess = function (event) { var l = event.inputBuffer.getChannelData(0),"
        " r = event.inputBuffer.getChannelData(1);"
        " for (var k = 0; k < l.length && got < wanted; ++k) { if (!got && Math.abs(l[k]) + Math.abs(r[k]) < 0.01)"
        " continue; if (last < 0 && l[k] >= 0) crossings.push(got - l[k] / (l[k] - last)); last = l[k];"
        " left = Math.max(left, Math.abs(l[k])); right = Math.max(right, Math.abs(r[k])); ++got; }"
        " if (got == wanted) { tap.onaudioprocess = null; node.disconnect(tap); tap.disconnect();"
        " var periods = crossings.slice(1).map(function (at, n) { return at - crossings[n]; }).sort(function (a, b) { "
        "return a - b; });"
        " var period = periods.length ? periods[periods.length >> 1] : 0;"
        " done((period ? context.sampleRate / period : 0) + ' ' + left + ' ' + right); } };"
        " node.connect(tap); tap.connect(context.destination); })(); })");
    Heard heard;
    std::istringstream numbers(answer.size() > 2 ? answer.substr(1, answer.size() - 2) : "");
    EXPECT_TRUE(numbers >> heard.frequency >> heard.left >> heard.right) << answer;
    return heard;
}

class ExamplePage : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(ExamplePage, ShowsTheDesktopsCheckedPixels) {
    expectShowsItsChecks(GetParam() + ".html", checksOf(sourceDir + "/examples/checks.txt", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Web, ExamplePage,
                         ::testing::Values("shapes", "lines", "text", "truetype", "input", "held_keys", "images",
                                           "listeners", "transforms", "pacing", "glfw_window", "sprites", "sketch",
                                           "mesh_points", "trails", "shader_grade", "sound_stream", "sound_player",
                                           "spectrum", "microphone", "parameters", "scene3d", "model_viewer",
                                           "video_mix", "record", "camera"));

// The scene of meshes, offscreen targets and shaders (and a strip of 100 000 vertices above the window) shows what it
// shows on the desktop, over WebGL 2 with nothing said; a browser without WebGL 2 gives WebGL 1, and the page says so
// in one line, and shows the same but for what its multisampled target shows (which it says too).
TEST(GpuScenePage, ShowsTheDesktopsPixelsOverWebGl2AndOverWebGl1WithOneLine) {
    const std::string checks = sourceDir + "/tests/pages/checks.txt";
    std::vector<PixelCheck> withSamples = checksOf(checks, "gpu_scene");
    for (const PixelCheck& check : checksOf(checks, "gpu_scene_samples")) withSamples.push_back(check);
    EXPECT_EQ(expectShowsItsChecks("gpu_scene.html", withSamples), "");
    setenv("SPARKFIELD_BROWSER_FLAGS", "--disable-webgl2", 1);
    const std::string output = expectShowsItsChecks("gpu_scene.html", checksOf(checks, "gpu_scene"));
    unsetenv("SPARKFIELD_BROWSER_FLAGS");
    EXPECT_EQ(
        output,
        "OF_WARNING: the browser's WebGL is OpenGL ES 2.0 (WebGL 1.0 (OpenGL ES 2.0 Chromium)): the programmable "
        "renderer compiles shaders as GLSL ES 1.00\n"
        "OF_WARNING: ofFbo::allocate: the browser's WebGL has no multisampled targets; 4 samples asked, 1 drawn\n");
}

// The browser takes the WebGL context away: the page's frames wait and its line says so; given back, the scene's
// textures, targets, meshes and shaders are made again and it shows its pixels again, with one line.
TEST(GpuScenePage, ALostContextComesBackAndTheSceneShowsItsPixelsAgain) {
    std::vector<PixelCheck> checks = checksOf(sourceDir + "/tests/pages/checks.txt", "gpu_scene");
    for (const PixelCheck& check : checksOf(sourceDir + "/tests/pages/checks.txt", "gpu_scene_samples"))
        checks.push_back(check);
    BrowserPage page("gpu_scene.html");
    expectShows(page, checks);
    page.runScript(
        "(Module.sparkfieldLoseContext = Module.canvas.getContext('webgl2')"
        ".getExtension('WEBGL_lose_context')).loseContext(), 1");
    EXPECT_TRUE(eventually(
        [&] { return page.state().rfind("paused: the browser took the WebGL context away", 0) == 0; }, pageTimeout))
        << page.state();
    page.runScript("Module.sparkfieldLoseContext.restoreContext(), 1");
    expectShows(page, checks);
    EXPECT_EQ(page.state(), "running: the browser took the WebGL context away and gave it back");
    EXPECT_EQ(page.output(),
              "OF_WARNING: the browser's WebGL was lost and is back: the layer made its textures, meshes and shaders "
              "again, and its offscreen targets again, cleared\n");
    EXPECT_EQ(page.consoleComplaints(), "");
}

// A drag across the scene turns the camera about it: the cone that stood in the middle has gone from there.
TEST(Scene3dPage, ADragTurnsTheCamera) {
    BrowserPage page("scene3d.html");
    const Screenshot::Pixel cone{0x75, 0xc2, 0x75};
    ASSERT_TRUE(eventually([&] { return closeTo(page.look().at(512, 300), cone); }, pageTimeout));
    page.moveMouse(300, 500);
    page.mouseDown(0);
    for (int x = 320; x <= 700; x += 20) page.moveMouse(x, 500);
    page.mouseUp(0);
    EXPECT_TRUE(eventually([&] { return !closeTo(page.look().at(512, 300), cone); }, pageTimeout));
    EXPECT_EQ(page.consoleComplaints(), "");
}

TEST(ShaderGradePage, TheShadersUniformFollowsTheMouse) {
    BrowserPage page("shader_grade.html");
    // The red band graded: saturation 0.3 at the start, 0 at the window's left edge, nearly 2 at its right one.
    const auto gradedRedIs = [&](const Screenshot::Pixel& wanted) {
        return eventually([&] { return closeTo(page.look().at(380, 150), wanted); }, pageTimeout);
    };
    EXPECT_TRUE(gradedRedIs({0x9e, 0x60, 0x56}));
    page.moveMouse(0, 240);
    EXPECT_TRUE(gradedRedIs({120, 111, 100}));
    page.moveMouse(639, 240);
    EXPECT_TRUE(gradedRedIs({255, 9, 8}));
    EXPECT_EQ(page.consoleComplaints(), "");
}

// The page's sound starts at the first click, and the tone follows the mouse as on the desktop: 110 Hz at the
// window's left edge to 880 Hz at its right, 495 Hz in the middle.
TEST(SoundStreamPage, TheToneStartsAtAClickAndFollowsTheMouse) {
    BrowserPage page("sound_stream.html");
    // Until then the page and its console say that the sound waits for it, once.
    EXPECT_TRUE(page.stateBecomes("running: the sound starts at the first click or key"));
    const std::string waits =
        "OF_WARNING: ofSoundStream: the page's sound starts at the first click, touch or key "
        "on it (browsers play a page's sound only after the user's input)\n";
    EXPECT_EQ(page.output(), waits);
    page.moveMouse(320, 240);
    page.mouseDown();
    page.mouseUp();
    EXPECT_TRUE(page.stateBecomes("running"));
    const Heard heard = hear(page, 44100);
    EXPECT_NEAR(heard.frequency, 495.0, 1.0);
    EXPECT_NEAR(heard.left, 0.3, 0.01);
    EXPECT_NEAR(heard.right, 0.3, 0.01);
    // Said once, not again at the click (a machine too busy to keep the stream's rate may say that too).
    EXPECT_EQ(withoutPaceReport(page.output()), waits);
    EXPECT_EQ(page.consoleComplaints(), "");
}

// A click plays the pad's sound, panned to the side it lands on: the far left pad only on the left, the far right
// one only on the right.
TEST(SoundPlayerPage, AClickPlaysThePadsSoundOnItsSide) {
    for (const bool leftEdge : {true, false}) {
        SCOPED_TRACE(leftEdge ? "left edge" : "right edge");
        BrowserPage page("sound_player.html");
        page.animationFramesGoBy(2);  // the first frame shown, from which the program takes mouse input
        page.moveMouse(leftEdge ? 0 : 639, 240);
        page.mouseDown();
        page.mouseUp();
        const Heard heard = hear(page, 4096);
        const double near = leftEdge ? heard.left : heard.right, far = leftEdge ? heard.right : heard.left;
        EXPECT_GT(near, 0.05);
        EXPECT_LT(far, near / 100);
        EXPECT_EQ(page.consoleComplaints(), "");
    }
}

// What the page plays reaches the program's spectrum: once the click starts the page's sound, the bar of the loop's
// bass (86 to 172 Hz) stands where silence showed none.
TEST(SpectrumPage, TheLoopsBassShowsInItsBarOnceTheSoundStarts) {
    BrowserPage page("spectrum.html");
    // The click must come once the stream is open, which the page's line says.
    ASSERT_TRUE(page.stateBecomes("running: the sound starts at the first click or key"));
    EXPECT_TRUE(closeTo(page.look().at(31, 318), {0x10, 0x12, 0x1c}));
    page.moveMouse(320, 180);
    page.mouseDown();
    page.mouseUp();
    EXPECT_GT(hear(page, 4096).left, 0.05);
    EXPECT_TRUE(eventually([&] { return closeTo(page.look().at(31, 318), {0x3f, 0xc6, 0xff}); }, pageTimeout));
    EXPECT_EQ(page.consoleComplaints(), "");
}

// A WAV file of a 440 Hz sine of amplitude 0.5 (-9 dB as a level), `seconds` long, 16-bit, mono, at 48000 Hz.
void writeTone(const std::string& path, int seconds) {
    const int rate = 48000, frames = rate * seconds;
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int k = 0; k < size; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xff);
    };
    bytes += "RIFF";
    put(36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(2 * rate, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(2 * frames, 4);
    for (int n = 0; n < frames; ++n)
        put(static_cast<std::uint16_t>(
                static_cast<std::int16_t>(16384 * std::sin(2 * 3.14159265358979 * 440 * n / rate))),
            2);
    std::ofstream(path, std::ios::binary) << bytes;
}

// The browser's flags for one test, as long as it lives.
struct BrowserFlags {
    explicit BrowserFlags(const std::string& flags) { setenv("SPARKFIELD_BROWSER_FLAGS", flags.c_str(), 1); }
    ~BrowserFlags() { unsetenv("SPARKFIELD_BROWSER_FLAGS"); }
};

// The microphone example's level bar, 60 to 580 pixels for -60 to 0 dB: lit at x where the level reaches there.
const Screenshot::Pixel levelLit{0x5a, 0xd2, 0x82}, levelDark{0x2c, 0x30, 0x3a};

// The page's microphone, Chromium's fake capture device playing a tone: once the click starts the page's sound,
// audioIn hears it at its level (-9 dB: the bar lit past -26 dB and not past -2 dB).
TEST(MicrophonePage, AudioInHearsTheMicrophoneOnceTheUserAllowsIt) {
    const TemporaryDataFolder folder;
    const std::string tone = folder.directory() + "/tone.wav";
    writeTone(tone, 10);
    const BrowserFlags flags(
        "--use-fake-ui-for-media-stream --use-fake-device-for-media-stream "
        "--use-file-for-fake-audio-capture=" +
        tone);
    BrowserPage page("microphone.html");
    ASSERT_TRUE(page.stateBecomes("running: the sound starts at the first click or key"));
    EXPECT_TRUE(closeTo(page.look().at(350, 120), levelDark));
    page.moveMouse(320, 120);
    page.mouseDown();
    page.mouseUp();
    EXPECT_TRUE(eventually([&] { return closeTo(page.look().at(350, 120), levelLit); }, pageTimeout))
        << page.runScript("var s = Module.sparkfieldSound; s ? [s.context.state, !!s.microphone] : 'no sound'");
    EXPECT_TRUE(closeTo(page.look().at(570, 120), levelDark));
    EXPECT_EQ(page.output().find("OF_ERROR"), std::string::npos) << page.output();
    EXPECT_EQ(page.consoleComplaints(), "");
}

// Refused the microphone, the page says so in one line and audioIn hears silence.
TEST(MicrophonePage, RefusedIsOneLineAndSilence) {
    const BrowserFlags flags("--use-fake-device-for-media-stream --deny-permission-prompts");
    BrowserPage page("microphone.html");
    ASSERT_TRUE(page.stateBecomes("running: the sound starts at the first click or key"));
    page.moveMouse(320, 120);
    page.mouseDown();
    page.mouseUp();
    const std::string line =
        "OF_ERROR: ofSoundStream: the page was not allowed the microphone; audioIn hears silence\n";
    EXPECT_TRUE(eventually([&] { return page.output().find(line) != std::string::npos; }, pageTimeout))
        << page.output();
    page.animationFramesGoBy(10);
    EXPECT_TRUE(closeTo(page.look().at(70, 120), levelDark));
    EXPECT_EQ(page.output().find(line), page.output().rfind(line));
}

// The page's player, the browser decoding a clip of a colour a second (red, green, blue at 10 frames a second):
// each frame it shows has its second's colour, in order, to the last; a seek afterwards shows the frame asked for.
// The frame's number comes from the time of the picture the browser last presented, which may be one frame behind
// the picture taken: at a change of colour either neighbour's colour passes.
TEST(VideoPage, FramesShowTheirColoursInOrderToTheEndAndASeekLandsOnTheFrame) {
    BrowserPage page("video_probe.html");
    const auto said = [&](const std::string& line) {
        return eventually([&] { return ("\n" + page.output()).find("\n" + line) != std::string::npos; }, pageTimeout);
    };
    ASSERT_TRUE(said("sought ")) << page.output();
    const auto colourOf = [](int frame) { return frame < 10 ? 0 : frame < 20 ? 1 : 2; };
    const auto nearest = [](int r, int g, int b) {
        const int values[3] = {r, g, b};
        return static_cast<int>(std::max_element(values, values + 3) - values);
    };
    std::istringstream lines(page.output());
    std::string line, what;
    int frame = 0, last = -1, frames = 0;
    unsigned colour = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        if (!(words >> what >> frame >> std::hex >> colour) || (what != "frame" && what != "sought")) continue;
        const int seen = nearest(colour >> 16, (colour >> 8) & 0xff, colour & 0xff);
        const bool atAChange = frame % 10 == 0 || frame % 10 == 9;
        EXPECT_TRUE(seen == colourOf(frame) ||
                    (atAChange && (seen == colourOf(frame - 1) || seen == colourOf(frame + 1))))
            << what << " " << frame << " " << std::hex << colour;
        if (what == "frame") {
            EXPECT_GE(frame, last);
            last = frame;
            ++frames;
        } else {
            EXPECT_EQ(frame, 15);
        }
    }
    EXPECT_GE(last, 28) << page.output();
    EXPECT_GT(frames, 10);
    EXPECT_EQ(page.output().find("OF_ERROR"), std::string::npos) << page.output();
    EXPECT_EQ(page.consoleComplaints(), "");
}

// The page's camera, Chromium's fake device playing a picture red on its left and blue on its right: the camera
// example shows it mirrored (blue on the left) in blocks.
TEST(CameraPage, ShowsTheCamerasPicturesMirrored) {
    const TemporaryDataFolder folder;
    const std::string picture = folder.directory() + "/halves.y4m";
    ASSERT_EQ(std::system(("ffmpeg -v error -y -f lavfi -i 'color=c=red:s=320x240:r=30:d=1,drawbox=x=160:y=0:w=160:"
                           "h=240:color=blue:t=fill' -pix_fmt yuv420p '" +
                           picture + "'")
                              .c_str()),
              0);
    const BrowserFlags flags(
        "--use-fake-ui-for-media-stream --use-fake-device-for-media-stream --use-file-for-fake-video-capture=" +
        picture);
    BrowserPage page("camera.html");
    const auto near = [](const Screenshot::Pixel& seen, const Screenshot::Pixel& wanted) {
        return std::abs(seen.r - wanted.r) <= 8 && std::abs(seen.g - wanted.g) <= 8 && std::abs(seen.b - wanted.b) <= 8;
    };
    EXPECT_TRUE(eventually(
        [&] {
            const auto view = page.look();
            return near(view.at(100, 240), {0, 0, 255}) && near(view.at(540, 240), {255, 0, 0});
        },
        pageTimeout))
        << page.output();
    EXPECT_EQ(page.output().find("OF_ERROR"), std::string::npos) << page.output();
    EXPECT_EQ(page.consoleComplaints(), "");
}

// Refused the camera, the page says so in one line and the example says it has none to show.
TEST(CameraPage, RefusedIsOneLine) {
    const BrowserFlags flags("--use-fake-device-for-media-stream --deny-permission-prompts");
    BrowserPage page("camera.html");
    const std::string line = "OF_ERROR: ofVideoGrabber: the page was not allowed the camera\n";
    EXPECT_TRUE(eventually([&] { return page.output().find(line) != std::string::npos; }, pageTimeout))
        << page.output();
    page.animationFramesGoBy(10);
    EXPECT_EQ(page.output().find(line), page.output().rfind(line));
}

// R records the canvas, R again ends it: the recording comes as a download, a WebM whose frames show the sketch.
TEST(RecordPage, ARecordingComesAsADownloadAndDecodes) {
    const TemporaryDataFolder folder;
    const std::string downloads = folder.directory() + "/downloads";
    std::filesystem::create_directory(downloads);
    BrowserPage page("record.html", "running", downloads);
    page.moveMouse(200, 200);
    page.key("r");
    page.animationFramesGoBy(60);
    page.key("r");
    const std::string recording = downloads + "/record.webm";
    EXPECT_TRUE(eventually(
        [&] { return std::filesystem::exists(recording) && std::filesystem::file_size(recording) > 0; }, pageTimeout));
    // The download is whole once the browser has renamed it from its part file.
    EXPECT_TRUE(
        eventually([&] { return std::filesystem::directory_iterator(downloads)->path() == recording; }, pageTimeout));
    const std::string corner = folder.directory() + "/corner.rgb";
    EXPECT_EQ(std::system(("ffmpeg -v error -y -i '" + recording +
                           "' -vf 'crop=4:4:460:340' -frames:v 1 -f rawvideo -pix_fmt rgb24 '" + corner + "'")
                              .c_str()),
              0);
    std::ifstream in(corner, std::ios::binary);
    unsigned char pixel[3] = {};
    in.read(reinterpret_cast<char*>(pixel), 3);
    EXPECT_TRUE(closeTo({pixel[0], pixel[1], pixel[2]}, {0x18, 0x14, 0x24}))
        << int(pixel[0]) << " " << int(pixel[1]) << " " << int(pixel[2]);
    EXPECT_EQ(page.output().find("OF_ERROR"), std::string::npos) << page.output();
}

// The widgets in the page as on the desktop: the gui probe's slider dragged, its toggle clicked, text typed into its
// field; what lands on a widget is not the program's, a click on the canvas is.
TEST(GuiPage, WidgetsTakeTheirInputAndLeaveTheCanvasToTheProgram) {
    BrowserPage page("gui_probe.html");
    const auto says = [&](const std::string& line) {
        return eventually([&] { return ("\n" + page.output()).find("\n" + line + "\n") != std::string::npos; },
                          pageTimeout);
    };
    ASSERT_TRUE(says("shown")) << page.output();
    page.moveMouse(100, 17);
    page.mouseDown();
    page.moveMouse(200, 17);
    page.moveMouse(400, 17);
    page.mouseUp();
    EXPECT_TRUE(says("count 40")) << page.output();
    page.moveMouse(17, 44);
    page.mouseDown();
    page.mouseUp();
    EXPECT_TRUE(says("outlined 1")) << page.output();
    page.moveMouse(100, 71);
    page.mouseDown();
    page.mouseUp();
    ASSERT_TRUE(says("typing 1")) << page.output();
    page.key("h");
    page.key("i");
    EXPECT_TRUE(says("caption hi")) << page.output();
    page.moveMouse(400, 300);
    page.mouseDown();
    page.mouseUp();
    EXPECT_TRUE(says("pressed 400 300 0")) << page.output();
    const std::string output = page.output();
    EXPECT_EQ(output.find("key 104"), std::string::npos) << output;
    EXPECT_EQ(output.find("pressed 100 17"), std::string::npos) << output;
    EXPECT_EQ(output.find("pressed 17 44"), std::string::npos) << output;
    EXPECT_EQ(page.consoleComplaints(), "");
}

TEST(ImagesPage, ASavedFrameComesAsADownloadAndAWorkingFileInTmpDoesNot) {
    const TemporaryDataFolder folder;
    const std::string downloads = folder.directory() + "/downloads";
    std::filesystem::create_directory(downloads);
    BrowserPage page("images.html", "running", downloads);
    const std::string frame = downloads + "/frame.png";
    // The example's first frame saves its pattern to /tmp and reads it back: nothing comes down for that.
    EXPECT_TRUE(eventually([&] { return closeTo(page.look().at(50, 70), {0xe7, 0x4c, 0x3c}); }, pageTimeout));
    page.key("s");
    EXPECT_TRUE(eventually([&] { return std::filesystem::exists(frame); }, pageTimeout));
    ofImage saved;
    EXPECT_TRUE(eventually([&] { return saved.load(frame); }, pageTimeout));  // once written whole
    EXPECT_EQ(saved.width(), 640);
    EXPECT_EQ(saved.height(), 480);
    EXPECT_EQ(saved.getColor(50, 70), ofColor::fromHex(0xe74c3c));
    std::string files;
    for (const auto& entry : std::filesystem::directory_iterator(downloads))
        files += entry.path().filename().string() + " ";
    EXPECT_EQ(files, "frame.png ");
}

TEST(DemoPage, ShowsTheStatusTheHintAndTheFramedReadme) {
    BrowserPage page("sparkfield.html");
    WindowView view;
    EXPECT_TRUE(eventually(
        [&] {
            view = page.look();
            return demo::shownParticleCount(view) >= 0 &&
                   demo::leftmostColumnOf(view, demo::instructionColour, 5, 25, demo::windowWidth) > 900;
        },
        pageTimeout));
    // The box of the shipped readme: its sides cross the middle row at columns 305 and 963.
    EXPECT_EQ(view.at(305, 360), demo::white);
    EXPECT_EQ(view.at(963, 360), demo::white);
}

TEST(DemoPage, AHeldButtonSpraysParticlesAtThePointerAndAKeyHidesTheBox) {
    BrowserPage page("sparkfield.html");
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) == 0; }, demo::particlesGoneWithin));
    page.moveMouse(1100, 600);
    page.mouseDown();
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) >= 50; }, pageTimeout));
    EXPECT_TRUE(demo::whiteNear(page.look(), 1100, 600, 60));
    page.mouseUp();

    page.key("a");
    EXPECT_TRUE(eventually([&] { return !(page.look().at(305, 360) == demo::white); }, pageTimeout));
}

TEST(DemoPage, EscapeEndsTheProgramOnceWithStatus0AndThePageSaysSo) {
    BrowserPage page("sparkfield.html");
    page.key("Escape");
    EXPECT_TRUE(page.stateBecomes("ended with status 0")) << page.state();
    page.key("Escape");
    EXPECT_EQ(page.state(), "ended with status 0");
    EXPECT_EQ(page.output(), demo::warningLine);
    EXPECT_EQ(page.pageErrors(), "");
}

// As a desktop window's pointer grab has it: the release reaches the program wherever the pointer is.
TEST(DemoPage, AButtonReleasedOutsideTheCanvasIsReleased) {
    BrowserPage page("sparkfield.html");
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) == 0; }, demo::particlesGoneWithin));
    page.moveMouse(1100, 600);
    page.mouseDown();
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) >= 50; }, pageTimeout));
    page.moveMouse(1290, 740);  // below and right of the canvas, on the page
    page.mouseUp();
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) == 0; }, pageTimeout));
}

// Taken away, the context leaves the demo paused, the page saying so (and, where the browser never gives it back,
// how to start again); given back, the demo goes on with one line.
TEST(DemoPage, AWebGLContextTakenAwayPausesTheProgramUntilItComesBack) {
    BrowserPage page("sparkfield.html");
    page.runScript("(Module.sparkfieldLoseContext = Module.ctx.getExtension('WEBGL_lose_context')).loseContext(), 1");
    EXPECT_TRUE(
        page.stateBecomes("paused: the browser took the WebGL context away; the program goes on if it gives it "
                          "back, or reload the page to start again"))
        << page.state();
    page.runScript("Module.sparkfieldLoseContext.restoreContext(), 1");
    EXPECT_TRUE(page.stateBecomes("running: the browser took the WebGL context away and gave it back")) << page.state();
    EXPECT_TRUE(
        eventually([&] { return page.output().find("OF_WARNING: the browser's WebGL was lost") != std::string::npos; },
                   pageTimeout));
    EXPECT_NE(page.output().find("OF_WARNING: the browser's WebGL was lost and is back: the layer made its textures, "
                                 "meshes and shaders again\n"),
              std::string::npos)
        << page.output();
    EXPECT_EQ(page.pageErrors(), "");
}

namespace {

// Holds the browser's next entry into full screen back until window.completeFullScreen() is run, which sets
// window.fullScreenEntered once the browser is in full screen.
const char* const holdFullScreenBack =
    "var request = Element.prototype.requestFullscreen; Element.prototype.requestFullscreen = function () {"
    " var element = this; Element.prototype.requestFullscreen = request; window.fullScreenAsked = true;"
    " return new Promise(function (done) {"
    " window.completeFullScreen = function () { request.call(element).then(function () {"
    " window.fullScreenEntered = true; done(); }); }; }); }";

// F, and F again while the browser is still entering full screen: the latest request holds, so that the page ends
// as a window, as the program asked last, and the next F enters full screen again. The second F comes once the
// program has asked for full screen: at a frame of its own, whatever its rate against the browser's.
void expectTheLatestRequestHolds(BrowserPage& page) {
    page.runScript(holdFullScreenBack);
    page.key("f");
    ASSERT_TRUE(eventually([&] { return page.runScript("window.fullScreenAsked === true") == "true"; }, pageTimeout))
        << "the program asked for full screen";
    page.key("f");
    page.animationFramesGoBy(2);
    page.runScript("window.completeFullScreen()");
    ASSERT_TRUE(eventually([&] { return page.runScript("window.fullScreenEntered === true") == "true"; }, pageTimeout))
        << "the browser entered full screen";
    EXPECT_TRUE(eventually([&] { return !page.fullScreen(); }, pageTimeout)) << "and left it for the latest request";
    page.animationFramesGoBy(2);
    page.key("f");
    EXPECT_TRUE(eventually([&] { return page.fullScreen(); }, pageTimeout)) << "the next F enters again";
}

}  // namespace

// The pacing example's F (ofFlipFullscreen, which reads the window's mode).
TEST(PacingPage, FPressedAgainWhileTheBrowserEntersFullScreenEndsAsAWindow) {
    BrowserPage page("pacing.html");
    EXPECT_TRUE(eventually([&] { return closeTo(page.look().at(5, 470), {0x0a, 0x28, 0x1e}); }, pageTimeout));
    expectTheLatestRequestHolds(page);
}

// The demo's F, which keeps its own flag (ofUseFullscreen): the page agrees with it.
TEST(DemoPage, FPressedAgainWhileTheBrowserEntersFullScreenEndsAsAWindow) {
    BrowserPage page("sparkfield.html");
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) >= 0; }, pageTimeout));
    expectTheLatestRequestHolds(page);
}

namespace {

// A copy of the demo's page in a folder of build-web/ of its own, without the data file the page loads.
class PageWithoutItsData {
public:
    PageWithoutItsData() {
        char pattern[] = SPARKFIELD_SOURCE_DIR "/build-web/no-data-XXXXXX";
        folder = mkdtemp(pattern);
        for (const char* file : {"sparkfield.html", "sparkfield.js", "sparkfield.wasm"})
            std::filesystem::copy_file(std::string(SPARKFIELD_SOURCE_DIR "/build-web/") + file, folder + "/" + file);
    }
    ~PageWithoutItsData() { std::filesystem::remove_all(folder); }
    std::string page() const { return std::filesystem::path(folder).filename().string() + "/sparkfield.html"; }

private:
    std::string folder;
};

}  // namespace

// A page that cannot fetch what it needs says so on its line instead of "starting" for ever.
TEST(DemoPage, APageThatCannotStartSaysSo) {
    const PageWithoutItsData copy;
    BrowserPage withoutData(copy.page(), "cannot start: ");
    EXPECT_EQ(withoutData.state().rfind("cannot start: ", 0), 0u);
    BrowserPage fromFile("file://" SPARKFIELD_SOURCE_DIR "/build-web/sparkfield.html", "cannot start: ");
    const std::string state = fromFile.state();
    EXPECT_EQ(state.rfind("cannot start: ", 0), 0u) << state;
    EXPECT_NE(state.find("serve it"), std::string::npos) << state;
}

TEST(DemoPage, FAsksTheBrowserForFullScreenAndBack) {
    BrowserPage page("sparkfield.html");
    EXPECT_TRUE(eventually([&] { return demo::shownParticleCount(page.look()) >= 0; }, pageTimeout));
    page.key("f");
    EXPECT_TRUE(eventually([&] { return page.fullScreen(); }, pageTimeout));
    // The program learns that the browser is in full screen at its next animation frame; an F before it would ask
    // for full screen again (see the pacing page's tests).
    page.animationFramesGoBy(2);
    page.key("f");
    EXPECT_TRUE(eventually([&] { return !page.fullScreen(); }, pageTimeout));
}

// Left through the browser's own controls, full screen is over for the program too: the pacing example's F
// (ofFlipFullscreen, which reads the window's mode) asks for it again.
TEST(PacingPage, FullScreenLeftThroughTheBrowserIsLeftForTheProgram) {
    BrowserPage page("pacing.html");
    EXPECT_TRUE(eventually([&] { return closeTo(page.look().at(5, 470), {0x0a, 0x28, 0x1e}); }, pageTimeout));
    page.key("f");
    ASSERT_TRUE(eventually([&] { return page.fullScreen(); }, pageTimeout));
    page.runScript("document.exitFullscreen()");
    ASSERT_TRUE(eventually([&] { return !page.fullScreen(); }, pageTimeout));
    // The program learns of it at its next animation frame (no user presses F within the same one).
    page.animationFramesGoBy(2);
    page.key("f");
    EXPECT_TRUE(eventually([&] { return page.fullScreen(); }, pageTimeout));
}

// One notch away from the user grows the held_keys example's ball (radius 40) by a tenth, as on the desktop.
TEST(HeldKeysPage, OneWheelNotchIsOneStepWithTheDesktopsSign) {
    BrowserPage page("held_keys.html");
    const Screenshot::Pixel ball{0x40, 0xc0, 0xff}, background{0x14, 0x14, 0x1c};
    EXPECT_TRUE(eventually([&] { return closeTo(page.look().at(320, 240), ball); }, pageTimeout));
    page.moveMouse(100, 400);
    page.wheel(-100);
    WindowView view;
    EXPECT_TRUE(eventually(
        [&] {
            view = page.look();
            return closeTo(view.at(362, 240), ball) && closeTo(view.at(366, 240), background);
        },
        pageTimeout));
    EXPECT_TRUE(closeTo(view.at(320, 240 - 42), ball));
}

namespace {

// One step of input, as web/drive.mjs names it: "key NAME", "keydown NAME", "keyup NAME", "move X Y", "down BUTTON",
// "up BUTTON", "wheel DY".
void carryOut(BrowserPage& page, const std::string& step) {
    std::istringstream words(step);
    std::string verb, name;
    int first = 0, second = 0;
    words >> verb;
    if (verb == "key" && words >> name) return page.key(name);
    if (verb == "keydown" && words >> name) return page.keyDown(name);
    if (verb == "keyup" && words >> name) return page.keyUp(name);
    if (verb == "move" && words >> first >> second) return page.moveMouse(first, second);
    if (verb == "down" && words >> first) return page.mouseDown(first);
    if (verb == "up" && words >> first) return page.mouseUp(first);
    if (verb == "wheel" && words >> first) return page.wheel(first);
    ADD_FAILURE() << "no such step: " << step;
}

std::size_t linesIn(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

// The page's keys and buttons reach the program with the desktop's codes and the GLFW window's key rules: Ctrl+letter
// its control character, Alt+key the key's own, modifiers alone no key press but held, a release outside the canvas
// released, and the pointer followed outside it while a button is held.
TEST(InputCodesPage, KeysAndButtonsReachTheProgramWithTheDesktopsCodes) {
    const struct {
        std::vector<std::string> steps;
        std::string heard;
    } cases[] = {
        {{"key a"}, "pressed 97\nreleased 97\n"},
        // KeyA is the key as a keyboard has it, which Shift turns into "A"; the driver's "a" is the lower case alone.
        {{"keydown Shift", "key KeyA", "keyup Shift"}, "pressed 65 shift\nreleased 65\n"},
        {{"keydown ShiftRight", "key KeyA", "keyup ShiftRight"}, "pressed 65 shift right-shift\nreleased 65\n"},
        {{"keydown Control", "key a", "keyup Control"}, "pressed 1 control\nreleased 1\n"},
        {{"keydown ControlRight", "key b", "keyup ControlRight"}, "pressed 2 control right-control\nreleased 2\n"},
        {{"keydown Alt", "key a", "keyup Alt"}, "pressed 97 alt\nreleased 97\n"},
        // Ctrl with a key that is no letter types nothing; the modifiers alone are no key press.
        {{"keydown Control", "key 1", "keyup Control", "key Shift", "key Meta", "key x"},
         "pressed 120\nreleased 120\n"},
        {{"key F1", "key ArrowLeft", "key Home", "key PageDown", "key Insert"},
         "pressed 257\nreleased 257\npressed 356\nreleased 356\npressed 362\nreleased 362\npressed 361\nreleased 361\n"
         "pressed 364\nreleased 364\n"},
        {{"key Enter", "key Tab", "key Backspace", "key Delete", "key Escape"},
         "pressed 13\nreleased 13\npressed 9\nreleased 9\npressed 8\nreleased 8\npressed 127\nreleased 127\n"
         "pressed 27\nreleased 27\n"},
        {{"move 100 50", "down 0", "move 120 60", "up 0"}, "down 0 100 50\ndragged 0 120 60\nup 0 120 60\n"},
        {{"move 10 20", "down 2", "up 2", "down 1", "up 1"}, "down 2 10 20\nup 2 10 20\ndown 1 10 20\nup 1 10 20\n"},
        {{"move 300 200", "down 0", "move 400 300", "up 0"}, "down 0 300 200\ndragged 0 400 300\nup 0 400 300\n"},
        {{"move 50 50", "wheel -100", "wheel 250"}, "scrolled 0 1\nscrolled 0 -2.5\n"},
    };
    BrowserPage page("input_codes.html");
    page.animationFramesGoBy(2);  // the first frame shown, from which the program takes mouse input
    std::string before = page.output();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.steps.front());
        for (const std::string& step : each.steps) carryOut(page, step);
        std::string heard;
        // Until as many lines have come as are wanted (input reaches the program at its next frame).
        eventually(
            [&] {
                heard = page.output().substr(before.size());
                return linesIn(heard) >= linesIn(each.heard);
            },
            pageTimeout);
        EXPECT_EQ(heard, each.heard);
        before += heard;
    }
    EXPECT_EQ(page.consoleComplaints(), "");
}
