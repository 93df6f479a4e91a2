// Sound players and the stream in this process, on a private sound server (no test touches the machine's own
// sound): sound files written here in each format are loaded, played and recorded from the server's null sink, and
// what arrives is measured; hostile files are one line each.
#include <Poco/Delegate.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/core/ofLog.h>
#include <sparkfield/sound/ofSoundPlayer.h>
#include <sparkfield/sound/ofSoundSpectrum.h>
#include <sparkfield/sound/ofSoundStream.h>
#include <sparkfield/video/ofVideoPlayer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/SoundServer.h"
#include "support/TemporaryDataFolder.h"
#include "support/XSession.h"

namespace {

constexpr double tau = 6.283185307179586;

// Interleaved stereo frames of a sound file: `frames` of them, left and right from `sample(frame, channel)`.
using Shape = std::function<float(long frame, int channel)>;

Shape tone(double leftHz, double rightHz, int rate) {
    return [=](long frame, int channel) {
        return static_cast<float>(0.5 * std::sin(tau * (channel ? rightHz : leftHz) * frame / rate));
    };
}

// Constant levels, 0.4 on the left and 0.2 on the right: what volume, pan and overlapping plays do shows at once.
float level(long, int channel) { return channel ? 0.2f : 0.4f; }

// Every channel's largest magnitude in the recording.
std::pair<float, float> peaks(const std::vector<float>& samples) { return {peakOf(samples, 0), peakOf(samples, 1)}; }

// Closes the stream when it goes, declared after the application a test's stream calls: the stream's thread must
// be done with the application before the application goes.
struct StreamClosedFirst {
    ~StreamClosedFirst() { ofSoundStreamClose(); }
};

// The largest sample of the buffers audioMixedEvent gives while this listens.
struct MixedPeak {
    MixedPeak() { appEvents.audioMixedEvent += Poco::delegate(this, &MixedPeak::onBuffer); }
    ~MixedPeak() { appEvents.audioMixedEvent -= Poco::delegate(this, &MixedPeak::onBuffer); }
    void onBuffer(ofAudioEventArgs& mixed) {
        float largest = peak.load();
        for (int k = 0; k < mixed.bufferSize * mixed.channels; ++k)
            largest = std::max(largest, std::fabs(mixed.buffer[k]));
        peak.store(largest);
    }
    std::atomic<float> peak{0};
};

// How many times `line` is in `said`: a busy machine may add a line of its own (a buffer far too slow).
long timesSaid(const std::string& said, const std::string& line) {
    long times = 0;
    for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1)) ++times;
    return times;
}

// An application whose audioOut writes 0.1 on every channel.
struct Steady : ofBaseApp {
    void audioOut(float* output, int frames, int channels) override {
        for (int k = 0; k < frames * channels; ++k) output[k] = 0.1f;
    }
};

// An application whose audioOut writes a 440 Hz sine at 0.5 on both channels, at 44100 Hz.
struct Sine : ofBaseApp {
    double phase = 0;
    void audioOut(float* output, int frames, int channels) override {
        for (int frame = 0; frame < frames; ++frame) {
            output[frame * channels] = output[frame * channels + 1] = static_cast<float>(0.5 * std::sin(phase));
            phase += tau * 440 / 44100;
        }
    }
};

class SoundPlayerTest : public ::testing::Test {
protected:
    // What these tests measure is what the layer plays (pitch, level, the hand-over from buffer to buffer), not how
    // soon: the device holds enough ahead that no busy machine (two test runs and a build beside them, the
    // sanitizers) leaves a gap of its scheduling's. The default's latency and its gaps under load are bench_sound's.
    void SetUp() override {
        server.reachFromThisProcess();
        ofSoundStreamSetBuffersAhead(32);
    }
    void TearDown() override {
        ofSoundStopAll();
        ofSoundStreamClose();
        ofSoundSetVolume(1);
        ofSoundStreamSetBuffersAhead(6);
    }

    // Writes a sound file of `format` into the data folder and returns its path.
    std::string write(const std::string& name, int format, int rate, long frames, const Shape& shape,
                      int channels = 2) const {
        const std::string path = folder.directory() + "/data/" + name;
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        std::vector<float> samples;
        for (long frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < channels; ++channel) samples.push_back(shape(frame, channel));
        sf_writef_float(file, samples.data(), frames);
        sf_close(file);
        return path;
    }
    std::string writeLevels() const {
        return write("levels.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 44100, level);
    }

    // What the sink plays steadily: the second half of a second from the first sound (the first half may still
    // hold the end of what played before).
    std::vector<float> heard() const {
        const std::vector<float> played = server.record(44100);
        return std::vector<float>(played.begin() + static_cast<long>(played.size() / 2), played.end());
    }

    // Waits until the sink has played out what the server held (a tenth of a second of silence).
    void waitForSilence() const {
        for (int tries = 0; tries < 100; ++tries) {
            const std::vector<float> tenth = server.record(4410, 0.0f);
            if (!tenth.empty() && peakOf(tenth, 0) == 0.0f && peakOf(tenth, 1) == 0.0f) return;
        }
        ADD_FAILURE() << "the sink never fell silent";
    }

    SoundServer server;
    TemporaryDataFolder folder;
};

// A tone in each format plays at its pitch on each side, whatever the file's rate.
TEST_F(SoundPlayerTest, PlaysAToneInEachFormatAtItsPitch) {
    const struct {
        const char* name;
        int format;
        int rate;
    } formats[] = {
        {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100},
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100},
        {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100},
        {"tone-22050.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050},
        {"tone-48000.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000},
    };
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        ofSoundPlayer player;
        ASSERT_TRUE(
            player.load(write(format.name, format.format, format.rate, 3 * format.rate, tone(440, 660, format.rate))));
        player.play();
        const std::vector<float> played = server.record(2 * 44100);
        ASSERT_FALSE(played.empty());
        EXPECT_NEAR(toneFrequency(played, 0), 440.0, 1.0);
        EXPECT_NEAR(toneFrequency(played, 1), 660.0, 1.0);
        EXPECT_NEAR(peakOf(played, 0), 0.5f, 0.05f);  // lossy formats round the peak
        player.stop();
        waitForSilence();
    }
}

TEST_F(SoundPlayerTest, SpeedTwoDoublesThePitch) {
    ofSoundPlayer player;
    ASSERT_TRUE(
        player.load(write("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 6 * 44100, tone(440, 660, 44100))));
    player.setSpeed(2);
    player.play();
    const std::vector<float> played = server.record(2 * 44100);
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(toneFrequency(played, 0), 880.0, 1.0);
    EXPECT_NEAR(toneFrequency(played, 1), 1320.0, 1.0);
}

// Volume, pan and the master volume scale each side as documented.
TEST_F(SoundPlayerTest, VolumePanAndMasterVolumeScaleEachSide) {
    struct Case {
        float volume, pan, master, left, right;
    } cases[] = {
        {1.0f, 0.0f, 1.0f, 0.4f, 0.2f},  {0.5f, 0.0f, 1.0f, 0.2f, 0.1f}, {1.0f, -1.0f, 1.0f, 0.4f, 0.0f},
        {1.0f, 1.0f, 1.0f, 0.0f, 0.2f},  {1.0f, 0.5f, 1.0f, 0.2f, 0.2f}, {1.0f, 0.0f, 0.5f, 0.2f, 0.1f},
        {2.0f, -3.0f, 1.0f, 0.4f, 0.0f},  // beyond the ranges: the nearer end
    };
    const std::string levels = writeLevels();
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume) + ", pan " + std::to_string(c.pan) + ", master " +
                     std::to_string(c.master));
        ofSoundPlayer player;
        ASSERT_TRUE(player.load(levels));
        player.setLoop(true);
        player.setVolume(c.volume);
        player.setPan(c.pan);
        ofSoundSetVolume(c.master);
        player.play();
        const auto [left, right] = peaks(heard());
        EXPECT_NEAR(left, c.left, 0.001f);
        EXPECT_NEAR(right, c.right, 0.001f);
        player.stop();
    }
}

// Two plays of one player overlap with multi-play; without it the second takes the first's place.
TEST_F(SoundPlayerTest, MultiPlayOverlapsPlays) {
    const std::string levels = writeLevels();
    for (const bool overlap : {true, false}) {
        SCOPED_TRACE(overlap ? "multi-play" : "single play");
        ofSoundPlayer player;
        ASSERT_TRUE(player.load(levels));
        player.setLoop(true);
        player.setMultiPlay(overlap);
        player.play();
        player.play();
        const auto [left, right] = peaks(heard());
        EXPECT_NEAR(left, overlap ? 0.8f : 0.4f, 0.001f);
        EXPECT_NEAR(right, overlap ? 0.4f : 0.2f, 0.001f);
        player.stop();
    }
}

// A looped sound repeats with no gap; one not looped ends, and the player says so.
TEST_F(SoundPlayerTest, LoopRepeatsWithoutAGapAndAPlayEnds) {
    // A quarter second of 440 Hz: a whole number of periods, so that the loop's seam is part of the sine.
    const std::string path =
        write("short.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 44100 / 4, tone(440, 440, 44100));
    ofSoundPlayer looped;
    ASSERT_TRUE(looped.load(path));
    looped.setLoop(true);
    looped.play();
    const std::vector<float> played = server.record(2 * 44100);
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(toneFrequency(played, 0), 440.0, 1.0);
    for (std::size_t k = 2; k < played.size(); k += 2)
        ASSERT_LT(std::fabs(played[k] - played[k - 2]), 0.5 * tau * 440 / 44100 + 0.001) << "a seam at frame " << k / 2;
    EXPECT_TRUE(looped.isPlaying());
    looped.stop();

    ofSoundPlayer once;
    ASSERT_TRUE(once.load(path));
    once.play();
    EXPECT_TRUE(once.isPlaying());
    EXPECT_TRUE(eventually([&] { return !once.isPlaying(); }, std::chrono::seconds(30)));
    EXPECT_EQ(once.getPosition(), 0.0f);
}

TEST_F(SoundPlayerTest, StopAndStopAllSilenceThePlays) {
    const std::string levels = writeLevels();
    for (const bool all : {false, true}) {
        ofSoundPlayer player;
        ASSERT_TRUE(player.load(levels));
        player.setLoop(true);
        player.play();
        ASSERT_FALSE(heard().empty());
        if (all) {
            ofSoundStopAll();
        } else {
            player.stop();
        }
        EXPECT_FALSE(player.isPlaying());
        // Two seconds from now on: what the server still held plays out, then silence.
        const std::vector<float> after = server.record(2 * 44100, 0.0f);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(peakOf(std::vector<float>(after.begin() + after.size() / 2, after.end()), 0), 0.0f);
    }
}

// Pausing keeps the place; setPosition moves it; a play's place goes on from there.
TEST_F(SoundPlayerTest, PauseKeepsThePlaceAndSetPositionMovesIt) {
    ofSoundPlayer player;
    ASSERT_TRUE(player.load(write("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 60 * 44100, level)));
    EXPECT_FALSE(player.isPlaying());
    player.play();
    ASSERT_TRUE(eventually([&] { return player.getPosition() > 0.0f; }, std::chrono::seconds(30)));
    player.setPaused(true);
    const float paused = player.getPosition();
    EXPECT_TRUE(player.isPlaying());
    const std::vector<float> whilePaused = server.record(44100, 0.0f);
    ASSERT_FALSE(whilePaused.empty());
    EXPECT_EQ(peakOf(std::vector<float>(whilePaused.begin() + whilePaused.size() / 2, whilePaused.end()), 0), 0.0f);
    EXPECT_EQ(player.getPosition(), paused);
    player.setPosition(0.5f);
    EXPECT_NEAR(player.getPosition(), 0.5f, 1e-6f);
    player.setPaused(false);
    EXPECT_TRUE(eventually([&] { return player.getPosition() > 0.5f; }, std::chrono::seconds(30)));
}

// The players add to what the application's audioOut writes.
TEST_F(SoundPlayerTest, PlayersAddToTheStreamsOwnOutput) {
    Steady app;
    const StreamClosedFirst closedFirst;
    ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
    ofSoundPlayer player;
    ASSERT_TRUE(player.load(writeLevels()));
    player.setLoop(true);
    player.play();
    const std::vector<float> played = heard();
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(peakOf(played, 0), 0.5f, 0.001f);
    EXPECT_NEAR(peakOf(played, 1), 0.3f, 0.001f);
}

// Setup, start, stop and close from several threads, and players played and stopped on others, while buffers run:
// nothing breaks (the sanitizer build runs this too), and a stream set up afterwards plays.
TEST_F(SoundPlayerTest, ControlFromSeveralThreadsWhileBuffersRun) {
    Steady app;
    const StreamClosedFirst closedFirst;
    const std::string levels = writeLevels();
    ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int round = 0; round < 20; ++round) {
            ofSoundStreamStop();
            ofSoundStreamStart();
        }
    });
    threads.emplace_back([&] {
        for (int round = 0; round < 10; ++round) {
            ofSoundStreamClose();
            ofSoundStreamSetup(&app, 2, 0, 44100, 256);
        }
    });
    for (int player = 0; player < 2; ++player)
        threads.emplace_back([&] {
            ofSoundPlayer sound;
            sound.load(levels);
            sound.setMultiPlay(true);
            for (int round = 0; round < 200; ++round) {
                sound.play();
                sound.setPan(round % 2 ? -1.0f : 1.0f);
                if (round % 3 == 0) sound.stop();
            }
        });
    for (std::thread& thread : threads) thread.join();
    ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
    const std::vector<float> played = heard();
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(peakOf(played, 0), 0.1f, 0.001f) << "the players let go stopped their plays";
}

// Ten seconds of the stream's sine arrive whole: no gap, no jump between two frames larger than the sine's own.
TEST_F(SoundPlayerTest, TheStreamPlaysTenSecondsWithoutADiscontinuity) {
    Sine app;
    const StreamClosedFirst closedFirst;
    ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
    const std::vector<float> played = server.record(10 * 44100);
    ASSERT_FALSE(played.empty());
    const double largestStep = 0.5 * tau * 440 / 44100 + 0.001;
    for (std::size_t k = 2; k < played.size(); k += 2)
        ASSERT_LT(std::fabs(played[k] - played[k - 2]), largestStep) << "at frame " << k / 2;
    EXPECT_NEAR(toneFrequency(played, 0), 440.0, 1.0);
}

// An audioOut that takes far too long now and then (a fifth of a second and more): the stream goes on, each such
// buffer is counted, and the first is one line.
TEST_F(SoundPlayerTest, AnAudioOutThatTakesFarTooLongIsCountedAndSaidOnce) {
    struct Slow : ofBaseApp {
        std::atomic<int> buffers{0};
        void audioOut(float* output, int frames, int channels) override {
            const int buffer = ++buffers;
            if (buffer == 3 || buffer == 6) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            for (int k = 0; k < frames * channels; ++k) output[k] = 0.1f;
        }
    } app;
    const StreamClosedFirst closedFirst;
    const std::string said = captureStdout([&] {
        ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
        EXPECT_TRUE(eventually([&] { return app.buffers.load() >= 20; }, std::chrono::seconds(30)));
    });
    EXPECT_EQ(ofSoundStreamUnderruns(), 2);
    const std::string line = "OF_WARNING: ofSoundStream: the sound callbacks took ";
    EXPECT_EQ(said.rfind(line, 0), 0u) << said;
    EXPECT_EQ(said.find(line, 1), std::string::npos) << said;
    EXPECT_NE(said.find(" ms for a buffer of 5.8 ms, which leaves a gap in the output; later times are only counted\n"),
              std::string::npos)
        << said;
    const std::vector<float> played = heard();
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(peakOf(played, 0), 0.1f, 0.001f) << "the stream went on";
}

// Copies share the sound and play on their own; a player moved from has no sound; one let go stops its plays.
TEST_F(SoundPlayerTest, CopiesPlayOnTheirOwnAndAPlayerLetGoStops) {
    ofSoundPlayer original;
    ASSERT_TRUE(original.load(writeLevels()));
    original.setLoop(true);
    original.setVolume(0.5f);
    {
        ofSoundPlayer copy = original;
        EXPECT_TRUE(copy.isLoaded());
        EXPECT_EQ(copy.getVolume(), 0.5f);
        EXPECT_TRUE(copy.getLoop());
        copy.play();
        EXPECT_TRUE(copy.isPlaying());
        EXPECT_FALSE(original.isPlaying());
        EXPECT_NEAR(peakOf(heard(), 0), 0.2f, 0.001f);
        ofSoundPlayer moved = std::move(copy);
        EXPECT_FALSE(copy.isLoaded());
        EXPECT_TRUE(moved.isPlaying());
    }
    const std::vector<float> after = server.record(2 * 44100, 0.0f);
    EXPECT_EQ(peakOf(std::vector<float>(after.begin() + after.size() / 2, after.end()), 0), 0.0f);
}

// Files that are no sound the decoder reads are one line each and no sound; those whose header claims more than
// they hold play what they hold.
TEST_F(SoundPlayerTest, HostileFilesAreOneLineEach) {
    auto wav = [](int channels, int rate, std::uint32_t dataBytes, const std::string& data) {
        auto word = [](std::uint32_t value, int bytes) {
            std::string out;
            for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xff);
            return out;
        };
        return "RIFF" + word(36 + dataBytes, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(channels, 2) +
               word(rate, 4) + word(rate * channels * 2, 4) + word(channels * 2, 2) + word(16, 2) + "data" +
               word(dataBytes, 4) + data;
    };
    const std::string someFrames(4000, '\x10');
    const std::string valid = wav(2, 44100, static_cast<std::uint32_t>(someFrames.size()), someFrames);
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"text.wav", std::string(500, 'a'), false},
        {"empty.wav", "", false},
        {"header-cut.wav", valid.substr(0, 30), false},
        {"no-channels.wav", wav(0, 44100, 4000, someFrames), false},
        {"300-channels.wav", wav(300, 44100, 4000, someFrames), false},
        {"0-hz.wav", wav(2, 0, 4000, someFrames), false},
        {"claims-2-GiB.wav", wav(2, 44100, 0x7ffffff0u, someFrames), true},
        {"data-cut.wav", valid.substr(0, valid.size() / 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.directory() + "/data/" + c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        ofSoundPlayer player;
        bool loaded = !c.loads;
        const std::string said = captureStdout([&] { loaded = player.load(path); });
        EXPECT_EQ(loaded, c.loads);
        EXPECT_EQ(player.isLoaded(), c.loads);
        if (c.loads) {
            EXPECT_EQ(said, "");
        } else {
            const std::string start = "OF_ERROR: ofSoundPlayer::load: cannot play " + path + ": ";
            EXPECT_EQ(said.compare(0, start.size(), start), 0) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
        player.play();  // nothing, or what it holds
    }
    const std::string missing = captureStdout([] { EXPECT_FALSE(ofSoundPlayer().load("/nonexistent/a.wav")); });
    EXPECT_EQ(missing.rfind("OF_ERROR: ofSoundPlayer::load: cannot open /nonexistent/a.wav (", 0), 0u) << missing;
    const std::string folderLine = captureStdout([&] { EXPECT_FALSE(ofSoundPlayer().load(folder.directory())); });
    EXPECT_EQ(folderLine, "OF_ERROR: ofSoundPlayer::load: " + folder.directory() +
                              " is no file but a folder, a pipe or a device; it is not read\n");
}

// Settings that are no number change nothing; a player with no sound plays nothing and says nothing.
TEST_F(SoundPlayerTest, NoNumberChangesNothingAndNoSoundPlaysNothing) {
    ofSoundPlayer player;
    const std::string said = captureStdout([&] {
        player.setVolume(NAN);
        player.setSpeed(NAN);
        ofSoundSetVolume(NAN);
        player.play();
    });
    EXPECT_EQ(said,
              "OF_ERROR: ofSoundPlayer::setVolume: the value is no number; nothing changes\n"
              "OF_ERROR: ofSoundPlayer::setSpeed: the value is no number; nothing changes\n"
              "OF_ERROR: ofSoundSetVolume: the value is no number; nothing changes\n");
    EXPECT_EQ(player.getVolume(), 1.0f);
    EXPECT_EQ(player.getSpeed(), 1.0f);
    EXPECT_EQ(ofSoundGetVolume(), 1.0f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(ofSoundStreamBufferSize(), 0) << "no stream was opened for a player with no sound";
}

// What reaches the device is a number from -1 to 1: samples of audioOut that are none are silence (the players
// still heard beside them, where NaN drowned them at full scale), a sound file's are silence too, and a sum beyond
// full scale is clipped.
TEST_F(SoundPlayerTest, WhatReachesTheDeviceIsANumberFromMinusOneToOne) {
    struct Writes : ofBaseApp {
        std::atomic<float> value{NAN};
        void audioOut(float* output, int frames, int channels) override {
            for (int k = 0; k < frames * channels; ++k) output[k] = value.load();
        }
    } app;
    const StreamClosedFirst closedFirst;
    ofSoundPlayer levels;
    ASSERT_TRUE(levels.load(writeLevels()));
    levels.setLoop(true);
    const std::string said = captureStdout([&] {
        ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
        levels.play();
        const auto [left, right] = peaks(heard());
        EXPECT_NEAR(left, 0.4f, 0.001f);
        EXPECT_NEAR(right, 0.2f, 0.001f);
        app.value = INFINITY;
        EXPECT_NEAR(peaks(heard()).first, 0.4f, 0.001f);
    });
    EXPECT_EQ(timesSaid(said,
                        "OF_ERROR: ofSoundStream: audioOut wrote samples that are no number (NaN or "
                        "infinite); they are silence, and later ones too\n"),
              1)
        << said;
    app.value = 0.9f;
    const auto [left, right] = peaks(heard());
    EXPECT_NEAR(left, 1.0f, 0.001f) << "0.9 and 0.4 clipped to full scale";
    EXPECT_NEAR(right, 1.0f, 0.001f) << "0.9 and 0.2 clipped to full scale";
    levels.stop();
    app.value = 0.0f;

    // A float file holding NaN and infinities among its samples of 0.3.
    const std::string path =
        write("no-numbers.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 44100, [](long frame, int channel) {
            if (frame % 100 == 7) return channel ? -INFINITY : NAN;
            if (frame % 100 == 8) return INFINITY;
            return 0.3f;
        });
    ofSoundPlayer lying;
    EXPECT_EQ(captureStdout([&] { ASSERT_TRUE(lying.load(path)); }),
              "OF_ERROR: ofSoundPlayer::load: " + path +
                  " holds samples that are no number (NaN or infinite); they play as silence\n");
    lying.setLoop(true);
    lying.play();
    const auto [lyingLeft, lyingRight] = peaks(heard());
    EXPECT_NEAR(lyingLeft, 0.3f, 0.001f);
    EXPECT_NEAR(lyingRight, 0.3f, 0.001f);
}

// A stream whose callbacks are slower than the buffers play falls behind its rate: counted as the output running
// dry, the first time with one line, though no single buffer is far too slow.
TEST_F(SoundPlayerTest, AStreamThatFallsBehindItsRateIsCountedAndSaidOnce) {
    struct Slower : ofBaseApp {
        void audioOut(float*, int, int) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(9));  // for buffers of 5.8 ms
        }
    } app;
    const StreamClosedFirst closedFirst;
    const std::string said = captureStdout([&] {
        ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
        EXPECT_TRUE(eventually([] { return ofSoundStreamUnderruns() >= 2; }, std::chrono::minutes(2)));
    });
    EXPECT_EQ(timesSaid(said,
                        "OF_WARNING: ofSoundStream: the stream fell behind its rate (its buffers come later "
                        "than it plays), which leaves gaps in the output; later times are only counted\n"),
              1)
        << said;
}

// Plays past the most mixed at once are dropped, with one line: the output keeps its pace rather than fall to
// 0.7 of it with 10 000 players. Letting thousands of players go stops each one's voices alone.
TEST_F(SoundPlayerTest, PlaysPastTheMostMixedAtOnceAreDroppedWithOneLine) {
    // Copies of one looped player: they share its sound, and no play ends while the others start.
    ofSoundPlayer looped;
    ASSERT_TRUE(looped.load(writeLevels()));
    looped.setLoop(true);
    std::vector<ofSoundPlayer> players(1100, looped);
    const std::string said = captureStdout([&] {
        for (ofSoundPlayer& player : players) player.play();
    });
    EXPECT_EQ(said,
              "OF_ERROR: ofSoundPlayer::play: 1024 plays sound already, the most mixed at once; this play and later "
              "ones past the most are dropped\n");
    EXPECT_TRUE(players[1023].isPlaying());
    EXPECT_FALSE(players[1024].isPlaying());
    // A player that plays again in place of its own voice makes no more voices.
    EXPECT_EQ(captureStdout([&] { players[0].play(); }), "");
    EXPECT_TRUE(players[0].isPlaying());
    players.erase(players.begin() + 10, players.end());
    ofSoundPlayer later = looped;
    later.play();
    EXPECT_TRUE(later.isPlaying()) << "the players let go made room";
}

}  // namespace

// A server that goes away while the stream plays: the stream notices that its buffers are asked for far faster than
// they play and stops, with one line (instead of calling audioOut thousands of times faster than real time until
// the program ends); the program's calls still return, a setup without the server is false with one line, and a
// setup once a server answers again plays.
// What plays, as a program sees it: a player of an Ogg file of a 440 Hz and a 3000 Hz sine gives their peaks in the
// right bands of the spectrum and the file's level; the mixed buffers' event hears the player; silence is zeros.
TEST_F(SoundPlayerTest, TheSpectrumTheLevelAndTheMixedBuffersAreWhatPlays) {
    const auto twoSines = [](long frame, int) {
        return static_cast<float>(0.25 * std::sin(tau * 440 * frame / 44100) +
                                  0.25 * std::sin(tau * 3000 * frame / 44100));
    };
    ofSoundPlayer player;
    ASSERT_TRUE(player.load(write("two.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 10 * 44100, twoSines)));
    const MixedPeak mixed;
    player.play();
    // The file's level is 0.25 (each sine's mean square 0.25² / 2); the first buffers may hold the play's start.
    ASSERT_TRUE(eventually([] { return ofSoundGetLevel().rms > 0.2f; }, std::chrono::seconds(30)));
    EXPECT_TRUE(eventually([] { return std::fabs(20 * std::log10(ofSoundGetLevel().rms / 0.25f)) < 1.0f; }))
        << ofSoundGetLevel().rms;
    const std::vector<float> bands = ofSoundGetSpectrum(64);  // 344.5 Hz each: 440 Hz in band 1, 3000 Hz in band 8
    ASSERT_EQ(bands.size(), 64u);
    const auto loudest = std::max_element(bands.begin(), bands.end()) - bands.begin();
    EXPECT_TRUE(loudest == 1 || loudest == 8) << loudest;
    EXPECT_NEAR(bands[1], 0.25f, 0.05f);
    EXPECT_NEAR(bands[8], 0.25f, 0.05f);
    for (int band : {0, 3, 5, 12, 30, 63}) EXPECT_LT(bands[band], 0.02f) << band;
    EXPECT_NEAR(mixed.peak.load(), 0.5f, 0.05f);
    player.stop();
    EXPECT_TRUE(eventually([] { return ofSoundGetLevel().peak == 0.0f; }, std::chrono::seconds(30)));
    EXPECT_EQ(ofSoundGetSpectrum(8), std::vector<float>(8, 0.0f));
}

TEST(SoundServerGone, TheStreamStopsWithOneLineAndALaterSetupPlaysAgain) {
    std::mutex linesLock;
    std::vector<std::string> lines;
    ofSetLogChannel([&](int, const std::string& line) {
        std::lock_guard<std::mutex> lock(linesLock);
        lines.push_back(line);
    });
    const auto said = [&](const std::string& start) {
        std::lock_guard<std::mutex> lock(linesLock);
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    Sine app;
    const StreamClosedFirst closedFirst;
    auto server = std::make_unique<SoundServer>();
    server->reachFromThisProcess();
    ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
    ASSERT_FALSE(server->record(4410).empty());
    server.reset();
    const std::string stopped = "ofSoundStream: the sound device stopped playing";
    EXPECT_TRUE(eventually([&] { return said(stopped) > 0; }, std::chrono::minutes(2)));
    ofSetLogChannel(nullptr);
    EXPECT_EQ(said(stopped), 1);
    // Calls that would hang wait on a thread of their own; the bound is only reached by a hang.
    auto closed = std::async(std::launch::async, [] {
        ofSoundStreamStop();
        ofSoundStreamStart();
        ofSoundStreamClose();
    });
    ASSERT_EQ(closed.wait_for(std::chrono::minutes(2)), std::future_status::ready) << "the stream hangs";
    const std::string refused = captureStdout([&] { EXPECT_FALSE(ofSoundStreamSetup(&app, 2, 0, 44100, 256)); });
    EXPECT_EQ(refused.rfind("OF_ERROR: ofSoundStreamSetup: no sound device takes the stream (", 0), 0u) << refused;

    const SoundServer again;
    again.reachFromThisProcess();
    ASSERT_TRUE(ofSoundStreamSetup(&app, 2, 0, 44100, 256));
    const std::vector<float> played = again.record(44100);
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(toneFrequency(played, 0), 440.0, 1.0);
    ofSoundStreamClose();
}

// Without a server (and no sound card), the first play is the stream's one line, later plays none, and the
// player goes on answering. Last in this file: after it, this process's players stay silent.
TEST(SoundPlayerWithoutAServer, TheFirstPlayIsOneLineAndTheRestSilence) {
    const TemporaryDataFolder nowhere;
    setenv("XDG_RUNTIME_DIR", nowhere.directory().c_str(), 1);
    setenv("HOME", nowhere.directory().c_str(), 1);
    unsetenv("PULSE_SERVER");
    const std::string path = nowhere.directory() + "/data/levels.wav";
    {
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        const std::vector<float> samples(4410, 0.5f);
        sf_writef_float(file, samples.data(), 4410);
        sf_close(file);
    }
    ofSoundPlayer player;
    ASSERT_TRUE(player.load(path));
    const std::string first = captureStdout([&] { player.play(); });
    EXPECT_EQ(first.rfind("OF_ERROR: ofSoundStreamSetup: no sound device takes the stream (", 0), 0u) << first;
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << first;
    EXPECT_FALSE(player.isPlaying())
        << "a play nothing can hear is no play: a program waiting for its end would wait for ever";
    EXPECT_EQ(captureStdout([&] { player.play(); }), "");
    EXPECT_FALSE(player.isPlaying());
}

// A video's sound plays through the stream at its pitch on each side (Opus at 48000 Hz, resampled), holds still while
// the video is paused, and stops with it.
TEST_F(SoundPlayerTest, AVideosSoundPlaysAtItsPitchAndPausesAndStopsWithTheVideo) {
    const std::string clip = folder.directory() + "/data/tones.webm";
    ASSERT_EQ(std::system(("ffmpeg -v error -y -f lavfi -i color=s=32x24:r=10:d=4 -f lavfi -i "
                           "'aevalsrc=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*660*t):s=48000:d=4' -c:v libvpx -c:a libopus '" +
                           clip + "'")
                              .c_str()),
              0);
    ofVideoPlayer video;
    ASSERT_TRUE(video.load(clip));
    video.play();
    const std::vector<float> played = server.record(44100);
    ASSERT_FALSE(played.empty());
    EXPECT_NEAR(toneFrequency(played, 0), 440.0, 1.0);
    EXPECT_NEAR(toneFrequency(played, 1), 660.0, 1.0);
    EXPECT_NEAR(peakOf(played, 0), 0.5f, 0.05f);
    // The frames go on meanwhile: the decoding thread hands them over as the frame loop takes them.
    for (int frame = 0; frame < 20; ++frame) {
        video.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(video.getCurrentFrame(), 0);
    video.setPaused(true);
    waitForSilence();
    video.setPaused(false);
    EXPECT_FALSE(server.record(4410).empty());
    video.stop();
    waitForSilence();
}
