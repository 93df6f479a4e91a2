// Video, read back from a real GL context: clips made here by Debian's ffmpeg, one colour a second, played (each
// frame's colour at its time, seeking, the end, the loop), recordings decoded back by ffmpeg (their frames, rate,
// colours, the GIF's delays), a file standing in for a camera, and files and paths that cannot be used.
#include <Poco/Delegate.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/sound/ofSoundStream.h>
#include <sparkfield/video/ofVideoGrabber.h>
#include <sparkfield/video/ofVideoPlayer.h>
#include <sparkfield/video/ofVideoRecorder.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/CommandOutput.h"
#include "support/GlTestWindow.h"
#include "support/SoundServer.h"
#include "support/TemporaryDataFolder.h"

namespace {

// A clip of three seconds at 10 frames a second, red, then green, then blue, with a 440 Hz tone, encoded by ffmpeg.
std::string makeClip(const std::string& folder, const std::string& name, const std::string& codecs,
                     const std::string& size = "64x48") {
    const std::string path = folder + "/" + name;
    std::string inputs;
    for (const char* colour : {"red", "lime", "blue"})
        inputs += std::string(" -f lavfi -i color=c=") + colour + ":s=" + size + ":r=10:d=1";
    const std::string made = outputOf("ffmpeg -v error -y" + inputs +
                                      " -f lavfi -i sine=frequency=440:duration=3 -filter_complex "
                                      "'[0][1][2]concat=n=3:v=1:a=0,format=yuv420p[v]' -map '[v]' -map 3 " +
                                      codecs + " '" + path + "' 2>&1");
    EXPECT_EQ(made, "") << name;
    return path;
}

const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Within a few steps on each channel: the colour went through YUV and back.
bool near(const Rgba& a, const Rgba& b) {
    const auto close = [](int x, int y) { return std::abs(x - y) <= 6; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

Rgba centreOf(const ofImage& image) {
    const ofColor colour = image.getColor(image.width() / 2, image.height() / 2);
    return {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
            static_cast<std::uint8_t>(colour.b), 255};
}

// The colour the clip shows in its frame `frame`.
Rgba colourOfFrame(int frame) { return frame < 10 ? red : frame < 20 ? green : blue; }

// Updates the player until it brings a new frame (many updates: the decoder is another thread), drawing each; false
// once it is done.
bool nextFrame(ofVideoPlayer& player) {
    for (int tries = 0; tries < 20000; ++tries) {
        GlTest::startFrame();
        player.update();
        player.draw(0, 0);
        if (player.isFrameNew()) return true;
        if (player.getIsMovieDone()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

struct Clip {
    const char* name;
    const char* codecs;
    int lastPicture;  // the last frame that decodes to a picture of its own
};
const Clip clips[] = {
    {"vp9.webm", "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 -c:a libopus", 29},
    {"vp8.webm", "-c:v libvpx -c:a libvorbis", 29},
    // Theora's encoder writes a frame that repeats the one before as an empty packet: the blue second is one picture.
    {"theora.ogv", "-c:v libtheora -q:v 7 -c:a libvorbis", 20},
    {"h264.mp4", "-c:v libx264 -preset ultrafast -c:a aac", 29},
};

}  // namespace

// Every frame the player shows has the colour of its second, in order, to the last; drawn, the window shows it.
TEST_F(GlTest, APlayedVideoShowsEachFramesColourInOrderToItsEnd) {
    const TemporaryDataFolder folder;
    for (const Clip& clip : clips) {
        SCOPED_TRACE(clip.name);
        ofVideoPlayer player;
        ASSERT_TRUE(player.load(makeClip(folder.directory(), clip.name, clip.codecs)));
        EXPECT_EQ(player.getWidth(), 64);
        EXPECT_EQ(player.getHeight(), 48);
        EXPECT_NEAR(player.getDuration(), 3.0, 0.05);
        EXPECT_EQ(player.getTotalNumFrames(), 30);
        EXPECT_FLOAT_EQ(player.getFrameRate(), 10);
        EXPECT_TRUE(near(centreOf(player.getImage()), red));
        player.setSpeed(4);
        player.play();
        int last = -1, frames = 0;
        while (!player.getIsMovieDone() && nextFrame(player)) {
            const int frame = player.getCurrentFrame();
            EXPECT_GT(frame, last);
            EXPECT_TRUE(near(centreOf(player.getImage()), colourOfFrame(frame))) << "frame " << frame;
            EXPECT_TRUE(near(GlTest::pixelAt(32, 24), colourOfFrame(frame))) << "frame " << frame;
            last = frame;
            ++frames;
        }
        EXPECT_EQ(last, clip.lastPicture);
        EXPECT_GT(frames, 1);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_NEAR(player.getPosition(), 1.0, 0.05);
    }
}

// setFrame and setPosition land on the frame asked for, playing or not.
TEST_F(GlTest, SeekingShowsTheFrameAskedForAtTheNextUpdate) {
    const TemporaryDataFolder folder;
    ofVideoPlayer player;
    ASSERT_TRUE(player.load(makeClip(folder.directory(), "clip.webm", clips[0].codecs)));
    const struct {
        std::function<void()> seek;
        int frame;
    } seeks[] = {
        {[&] { player.setFrame(15); }, 15}, {[&] { player.setPosition(0.9f); }, 27}, {[&] { player.setFrame(0); }, 0},
        {[&] { player.setFrame(29); }, 29}, {[&] { player.setFrame(12); }, 12},
    };
    for (const auto& seek : seeks) {
        seek.seek();
        ASSERT_TRUE(nextFrame(player));
        EXPECT_EQ(player.getCurrentFrame(), seek.frame);
        EXPECT_TRUE(near(centreOf(player.getImage()), colourOfFrame(seek.frame))) << seek.frame;
    }
}

// Looping, the video comes round to its first frame again and is never done.
TEST_F(GlTest, ALoopingVideoComesRoundToItsStartAgain) {
    const TemporaryDataFolder folder;
    ofVideoPlayer player;
    ASSERT_TRUE(player.load(makeClip(folder.directory(), "clip.webm", clips[0].codecs)));
    player.setLoop(true);
    player.setFrame(25);
    player.setSpeed(4);
    player.play();
    int last = -1;
    bool cameRound = false;
    while (!cameRound && nextFrame(player)) {
        cameRound = player.getCurrentFrame() < last;
        last = player.getCurrentFrame();
    }
    EXPECT_TRUE(cameRound);
    EXPECT_TRUE(near(centreOf(player.getImage()), colourOfFrame(last)));
    EXPECT_FALSE(player.getIsMovieDone());
    EXPECT_TRUE(player.isPlaying());
}

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The bytes with `from` replaced by `to` (of the same length) where it first stands.
std::string patched(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

}  // namespace

// A file that cannot be played is one line and false, and the player has no video.
TEST_F(GlTest, AVideoThatCannotBePlayedIsOneLineAndFalse) {
    const TemporaryDataFolder folder;
    const std::string dir = folder.directory();
    const std::string webm = bytesOf(makeClip(dir, "clip.webm", clips[0].codecs, "320x240"));
    const std::string mp4 = bytesOf(makeClip(dir, "clip.mp4", clips[3].codecs));
    write(dir + "/text.webm", "this is no video\n");
    write(dir + "/empty.mp4", "");
    write(dir + "/cut.mp4", mp4.substr(0, mp4.size() / 2));  // its index at the end is cut off
    // The codec named in the file is one FFmpeg knows no decoder for.
    write(dir + "/unknown.webm", patched(webm, "V_VP9", "V_QQQ"));
    // Frames wider than any texture: Theora encodes 16400 pixels a side.
    EXPECT_EQ(outputOf("ffmpeg -v error -y -f lavfi -i color=s=16400x16:r=10:d=0.2 -c:v libtheora '" + dir +
                       "/huge.ogv' 2>&1"),
              "");
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"missing.webm", "it is no video file FFmpeg reads"},
        {"text.webm", "it is no video file FFmpeg reads"},
        {"empty.mp4", "it is no video file FFmpeg reads"},
        {"cut.mp4", "it is no video file FFmpeg reads"},
        {"unknown.webm", "there is no decoder here for its video (none)"},
        {"huge.ogv", "its frames are 16400x16 pixels; they must be 1 to 16384 a side"},
    };
    for (const auto& c : cases) {
        const std::string path = dir + "/" + c.file;
        ofVideoPlayer player;
        const std::string said = captureStdout([&] { EXPECT_FALSE(player.load(path)) << c.file; });
        EXPECT_EQ(said, "OF_ERROR: ofVideoPlayer::load: " + path + " cannot be played: " + c.why + "\n");
        EXPECT_FALSE(player.isLoaded());
        EXPECT_EQ(player.getImage().width(), 0);
        player.play();
        player.update();
        player.draw(0, 0);
    }
    // A file whose track says its frames are 65535 pixels wide (320 in two bytes) plays at the width they have.
    write(dir + "/wide.webm", patched(webm, std::string("\xb0\x82\x01\x40", 4), std::string("\xb0\x82\xff\xff", 4)));
    ofVideoPlayer lied;
    ASSERT_TRUE(lied.load(dir + "/wide.webm"));
    EXPECT_EQ(lied.getWidth(), 320);
    EXPECT_EQ(lied.getImage().width(), 320);
}

// A WebM cut short plays what it holds and ends there, saying so once.
TEST_F(GlTest, AVideoCutShortPlaysWhatItHoldsAndSaysWhereItEnded) {
    const TemporaryDataFolder folder;
    const std::string webm = bytesOf(makeClip(folder.directory(), "clip.webm", clips[1].codecs));
    const std::string cut = folder.directory() + "/cut.webm";
    write(cut, webm.substr(0, webm.size() * 6 / 10));
    ofVideoPlayer player;
    ASSERT_TRUE(player.load(cut));
    player.setSpeed(10);
    player.play();
    const std::string said = captureStdout([&] {
        while (!player.getIsMovieDone() && nextFrame(player)) {
        }
    });
    EXPECT_TRUE(player.getIsMovieDone());
    EXPECT_LT(player.getCurrentFrame(), 29);
    EXPECT_EQ(said.rfind("OF_WARNING: ofVideoPlayer: " + cut + " ends at ", 0), 0u) << said;
    EXPECT_NE(said.find(" of the 3.00 s it says it lasts"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

namespace {

// Frames of one colour each, drawn and ended as the frame loop ends them (drawEvent).
void drawFrames(const std::vector<Rgba>& colours) {
    for (const Rgba& colour : colours) {
        GlTest::startFrame();
        ofFillShapes();
        ofSetColorRGBA(colour.r, colour.g, colour.b, 255);
        ofDrawRect(0, 0, GlTest::windowWidth, GlTest::windowHeight);
        ofEventArgs args;
        notifyEvent(appEvents.drawEvent, args);
    }
}

// The centre pixel of every frame of a recording, as ffmpeg decodes it.
std::vector<Rgba> decodedCentres(const std::string& path, int width, int height) {
    const std::string raw =
        outputOf("ffmpeg -v error -i '" + path + "' -fps_mode passthrough -f rawvideo -pix_fmt rgb24 -");
    std::vector<Rgba> centres;
    const std::size_t frame = static_cast<std::size_t>(width) * height * 3;
    const std::size_t centre = (static_cast<std::size_t>(height / 2) * width + width / 2) * 3;
    for (std::size_t at = 0; at + frame <= raw.size(); at += frame)
        centres.push_back({static_cast<std::uint8_t>(raw[at + centre]), static_cast<std::uint8_t>(raw[at + centre + 1]),
                           static_cast<std::uint8_t>(raw[at + centre + 2]), 255});
    return centres;
}

// Whether `seen` are `shown` in order, some perhaps left out (dropped) or seen again, each within YUV's rounding.
bool inOrderWithin(const std::vector<Rgba>& seen, const std::vector<Rgba>& shown) {
    std::size_t next = 0;
    for (const Rgba& colour : seen) {
        while (next < shown.size() && !near(shown[next], colour)) ++next;
        if (next == shown.size()) return false;
    }
    return true;
}

}  // namespace

// A recording holds the frames drawn, at the rate asked; the GIF shows each for its delay.
TEST_F(GlTest, ARecordingHoldsTheFramesDrawnAtTheRateAsked) {
    const TemporaryDataFolder folder;
    std::vector<Rgba> drawn;
    for (int k = 0; k < 12; ++k) drawn.push_back({static_cast<std::uint8_t>(k * 20), 255, 0, 255});
    drawn.push_back({40, 80, 200, 255});
    for (const char* name : {"take.webm", "take.gif"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.directory() + "/" + name;
        ofVideoRecorder recorder;
        ASSERT_TRUE(recorder.start(path, 10));
        EXPECT_TRUE(recorder.isRecording());
        drawFrames(drawn);
        EXPECT_TRUE(recorder.stop());
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_EQ(recorder.getRecordedFrames() + recorder.getDroppedFrames(), 13);
        const std::string probe = outputOf(
            "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
            "stream=codec_name,width,height,r_frame_rate,nb_read_frames -of default=nw=1 '" +
            path + "'");
        const std::string codec = std::string(name).find(".gif") != std::string::npos ? "gif" : "vp9";
        EXPECT_EQ(probe, "codec_name=" + codec + "\nwidth=200\nheight=150\nr_frame_rate=10/1\nnb_read_frames=" +
                             std::to_string(recorder.getRecordedFrames()) + "\n");
        const auto centres = decodedCentres(path, 200, 150);
        EXPECT_EQ(centres.size(), static_cast<std::size_t>(recorder.getRecordedFrames()));
        EXPECT_TRUE(inOrderWithin(centres, drawn));
        EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    }
    // A GIF keeps flat colours exactly (each frame recorded is one of those drawn, whichever the encoder kept up
    // with), each frame shown for a tenth of a second.
    const std::string gif = folder.directory() + "/take.gif";
    const auto centres = decodedCentres(gif, 200, 150);
    ASSERT_FALSE(centres.empty());
    for (const Rgba& centre : centres) EXPECT_NE(std::find(drawn.begin(), drawn.end(), centre), drawn.end()) << centre;
    const std::string delays =
        outputOf("ffprobe -v error -show_entries packet=duration_time -of csv=p=0 '" + gif + "' | sort -u");
    EXPECT_EQ(delays, "0.100000\n");
}

// A target given to start is what is recorded, not the window.
TEST_F(GlTest, ARecordingOfATargetHoldsTheTargetsPixels) {
    const TemporaryDataFolder folder;
    ofFbo target;
    ASSERT_TRUE(target.allocate(32, 24));
    const std::string path = folder.directory() + "/target.gif";
    ofVideoRecorder recorder;
    ASSERT_TRUE(recorder.start(path, target, 10));
    for (int k = 0; k < 3; ++k) {
        target.begin();
        target.clear(ofColor(0, 0, 0, 255));
        ofFillShapes();
        ofSetColorRGBA(255, 0, 255, 255);
        ofDrawRect(0, 0, 32, 24);
        target.end();
        drawFrames({red});
    }
    ASSERT_TRUE(recorder.stop());
    const auto centres = decodedCentres(path, 32, 24);
    ASSERT_EQ(centres.size(), static_cast<std::size_t>(recorder.getRecordedFrames()));
    for (const Rgba& centre : centres) EXPECT_EQ(centre, (Rgba{255, 0, 255, 255}));
}

// A recording that cannot be made is one line and false, and leaves no file (nor the one it was written to).
TEST_F(GlTest, ARecordingThatCannotBeWrittenIsOneLineFalseAndNoFile) {
    const TemporaryDataFolder folder;
    const std::string dir = folder.directory();
    const struct {
        std::string path;
        std::string line;
    } refused[] = {
        {"/nonexistent/folder/a.webm",
         "OF_ERROR: ofVideoRecorder::start: /nonexistent/folder/a.webm cannot be recorded: it cannot be written there "
         "(No such file or directory)\n"},
        {dir + "/a.avi", "OF_ERROR: ofVideoRecorder::start: " + dir +
                             "/a.avi cannot be recorded: its extension names no format recorded here (.webm or "
                             ".gif)\n"},
    };
    for (const auto& c : refused) {
        ofVideoRecorder recorder;
        EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(recorder.start(c.path)); }), c.line);
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_FALSE(recorder.stop());
    }
    const std::string again = dir + "/again.webm";
    ofVideoRecorder recorder;
    ASSERT_TRUE(recorder.start(again));
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(recorder.start(dir + "/b.webm")); }),
              "OF_ERROR: ofVideoRecorder::start: " + again + " is being recorded; stop it before " + dir +
                  "/b.webm is started\n");
    EXPECT_TRUE(recorder.stop());

    // A full disk, as the encoder meets it: files limited to 16 KiB, frames of noise that will not compress.
    for (const char* name : {"full.webm", "full.gif"}) {
        const std::string path = dir + "/" + name;
        std::vector<Rgba> noise;
        ofVideoRecorder filling;
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = 16384;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
        ASSERT_TRUE(filling.start(path, 30));
        for (int frame = 0; frame < 20; ++frame) {
            GlTest::startFrame();
            ofFillShapes();
            for (int x = 0; x < GlTest::windowWidth; x += 2)
                for (int y = 0; y < GlTest::windowHeight; y += 2) {
                    ofSetColorHex((x * 7919 + y * 104729 + frame * 15485863) & 0xffffff);
                    ofDrawRect(static_cast<float>(x), static_cast<float>(y), 2, 2);
                }
            ofEventArgs args;
            notifyEvent(appEvents.drawEvent, args);
        }
        const std::string said = captureStdout([&] { EXPECT_FALSE(filling.stop()); });
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_EQ(said.rfind("OF_ERROR: ofVideoRecorder::stop: " + path + " could not be recorded: ", 0), 0u) << said;
        EXPECT_NE(said.find("; no file is left\n"), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    }
}

// A video file standing in for a camera: its pictures come as a camera's would, in order, at their pace.
TEST_F(GlTest, AGrabberShowsThePicturesOfTheSourceStandingInForACamera) {
    const TemporaryDataFolder folder;
    ofVideoGrabber grabber;
    grabber.setDevicePath(makeClip(folder.directory(), "camera.webm", clips[0].codecs));
    ASSERT_TRUE(grabber.setup(64, 48));
    EXPECT_TRUE(grabber.isInitialized());
    EXPECT_EQ(grabber.getWidth(), 64);
    EXPECT_EQ(grabber.getHeight(), 48);
    std::vector<Rgba> seen;
    for (int tries = 0; tries < 60000 && (seen.empty() || !near(seen.back(), blue)); ++tries) {
        GlTest::startFrame();
        grabber.update();
        grabber.draw(0, 0);
        if (grabber.isFrameNew()) seen.push_back(GlTest::pixelAt(32, 24));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(near(seen.front(), red));
    EXPECT_TRUE(near(seen.back(), blue));
    EXPECT_TRUE(inOrderWithin(seen, {red, green, blue}));
    ofVideoGrabber missing;
    missing.setDeviceID(9);
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(missing.setup(640, 480)); }),
              "OF_ERROR: ofVideoGrabber::setup: /dev/video9 cannot be opened: it is no camera or video source FFmpeg "
              "opens\n");
}

namespace {

// An application whose audioOut writes a 440 Hz sine at 0.5 on both channels, at 44100 Hz.
struct Tone : ofBaseApp {
    double phase = 0;
    std::atomic<int> buffers{0};
    void audioOut(float* output, int frames, int channels) override {
        ++buffers;
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel)
                output[frame * channels + channel] = static_cast<float>(0.5 * std::sin(phase));
            phase += 2 * 3.14159265358979 * 440 / 44100;
        }
    }
};

}  // namespace

// Asked for, the stream's sound goes into the WebM as Opus: ffmpeg hears the tone the program played.
TEST_F(GlTest, ARecordingWithSoundHoldsWhatTheStreamPlayed) {
    const SoundServer server;
    server.reachFromThisProcess();
    Tone tone;
    ASSERT_TRUE(ofSoundStreamSetup(&tone, 2, 0, 44100, 256));
    const TemporaryDataFolder folder;
    const std::string path = folder.directory() + "/sound.webm";
    // The server takes the stream's sound once it has started it; a second of buffers recorded after that.
    for (int tries = 0; tries < 6000 && tone.buffers < 40; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ofVideoRecorder recorder;
    recorder.setRecordSound(true);
    ASSERT_TRUE(recorder.start(path, 30));
    const int first = tone.buffers;
    for (int tries = 0; tries < 60000 && tone.buffers < first + 200; ++tries) {
        drawFrames({blue});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(recorder.stop());
    ofSoundStreamClose();
    EXPECT_EQ(
        outputOf("ffprobe -v error -show_entries stream=codec_name,sample_rate,channels -of csv=p=0 '" + path + "'"),
        "vp9\nopus,48000,2\n");
    // The left channel as ffmpeg decodes it: the tone's upward zero crossings a second, and its peak.
    const std::string raw = outputOf("ffmpeg -v error -i '" + path + "' -map 0:a -f f32le -ac 2 -ar 48000 -");
    std::vector<float> stereo(raw.size() / sizeof(float));
    std::memcpy(stereo.data(), raw.data(), stereo.size() * sizeof(float));
    std::vector<float> samples;
    for (std::size_t k = 0; k < stereo.size(); k += 2) samples.push_back(stereo[k]);
    ASSERT_GT(samples.size(), 24000u);
    const std::vector<float> steady(samples.begin() + 4800, samples.end() - 4800);
    int crossings = 0;
    float peak = 0;
    for (std::size_t k = 1; k < steady.size(); ++k) {
        crossings += steady[k - 1] < 0 && steady[k] >= 0;
        peak = std::max(peak, std::fabs(steady[k]));
    }
    EXPECT_NEAR(crossings * 48000.0 / steady.size(), 440.0, 5.0);
    EXPECT_NEAR(peak, 0.5f, 0.06f);
}

// A window of no pixels (a minimised one) is nothing to record; a window that changes its size while recorded keeps
// the recording at the size it began with, the frames of another size left out with one line.
TEST_F(GlTest, AWindowOfNoPixelsIsNotRecordedAndFramesOfAnotherSizeAreLeftOut) {
    const TemporaryDataFolder folder;
    const std::string path = folder.directory() + "/sizes.gif";
    ofVideoRecorder recorder;
    GlTest::window().reportSize(windowWidth, 0);
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(recorder.start(path)); }),
              "OF_ERROR: ofVideoRecorder::start: " + path +
                  " cannot be recorded: there is nothing to record: the frames are 200x0\n");
    GlTest::window().reportSize(windowWidth, windowHeight);
    ASSERT_TRUE(recorder.start(path, 10));
    drawFrames({red});
    GlTest::window().reportSize(100, 100);
    const std::string said = captureStdout([&] { drawFrames({green, green}); });
    GlTest::window().reportSize(windowWidth, windowHeight);
    EXPECT_EQ(said, "OF_WARNING: ofVideoRecorder: the frames are now 100x100, not the 200x150 recorded; " + path +
                        " takes none of them\n");
    drawFrames({blue});
    ASSERT_TRUE(recorder.stop());
    EXPECT_EQ(decodedCentres(path, 200, 150).size(), static_cast<std::size_t>(recorder.getRecordedFrames()));
    EXPECT_EQ(recorder.getRecordedFrames() + recorder.getDroppedFrames(), 2);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}
