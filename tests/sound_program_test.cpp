// The sound stream as a program meets it, on a private sound server (no test touches the machine's own sound):
// what the program plays is recorded from the server's null sink and measured, and the program ends through its
// exit path with no buffer reaching it after its exit began; without a server, one line and a program that runs on.
#include <gtest/gtest.h>
#include <sparkfield/sound/ofSoundStream.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "support/PaceReport.h"
#include "support/RunningPrograms.h"
#include "support/SoundPattern.h"
#include "support/SoundServer.h"
#include "support/TemporaryDataFolder.h"

TEST(SoundStream, PlaysBothChannelsTonesAtTheirPitchAndAmplitudeAndStopsBeforeExit) {
    const SoundServer server;
    ProgramRun probe(PROBE_APP, "/tmp", {"--tone", "--quiet-frames"}, server.environment());
    ASSERT_TRUE(probe.waitForWindow());
    // Two seconds of what the sink played, from the tone's start.
    const std::vector<float> played = server.record(2 * 44100);
    ASSERT_FALSE(played.empty()) << probe.output();
    EXPECT_NEAR(toneFrequency(played, 0), 440.0, 1.0);
    EXPECT_NEAR(toneFrequency(played, 1), 660.0, 1.0);
    EXPECT_NEAR(peakOf(played, 0), 0.5f, 0.01f);
    EXPECT_NEAR(peakOf(played, 1), 0.5f, 0.01f);
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(withoutPaceReport(probe.output()),
              "app setup\nsound setup 1\nevent setup\napp windowResized 640 480\nevent resize 640 480\n" +
                  probeShutdownLines);
}

// A sound callback that throws is one line; its buffers are silence and the stream and the program go on.
TEST(SoundStream, ACallbackThatThrowsIsOneLineAndSilence) {
    const SoundServer server;
    ProgramRun probe(PROBE_APP, "/tmp", {"--tone", "--tone-throws", "--quiet-frames"}, server.environment());
    ASSERT_TRUE(probe.waitForWindow());
    // Two seconds of the sink: nothing above the noise floor.
    EXPECT_TRUE(server.record(1, 0.001f, 2).empty());
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string output = probe.output();
    const std::string line =
        "OF_ERROR: ofSoundStream: a sound callback threw; its buffers are silence, the stream goes on\n";
    EXPECT_NE(output.find(line), std::string::npos) << output;
    EXPECT_EQ(output.find(line), output.rfind(line)) << "said once";
}

// What the machine's input hears reaches audioIn sample for sample.
TEST(SoundStream, InputReachesAudioInSampleForSample) {
    const SoundServer server;
    ProgramRun probe(PROBE_APP, "/tmp", {"--listen", "44100", "--quiet-frames"}, server.environment());
    ASSERT_TRUE(probe.waitForWindow());
    ASSERT_TRUE(probe.saysEventually("sound setup 1\n")) << probe.output();
    std::vector<float> pattern;
    for (long frame = 0; frame < 2 * 44100; ++frame)
        pattern.insert(pattern.end(), {patternSample(frame, 0), patternSample(frame, 1)});
    // The pattern, then silence for as long as the program runs, as a live microphone goes on giving sound (a
    // source that stops giving any holds the stream's thread in its read).
    std::atomic<bool> done{false};
    std::thread microphone([&] {
        server.feed(pattern, done);
        const std::vector<float> silence(2 * 4410, 0.0f);
        while (!done.load()) server.feed(silence, done);
    });
    EXPECT_TRUE(probe.saysEventually("heard 44100 exact\n")) << probe.output();
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    done.store(true);
    microphone.join();
}

TEST(SoundStream, WithoutAServerSetupIsOneLineAndTheProgramRunsOn) {
    const TemporaryDataFolder nowhere;  // a runtime folder with no server's socket in it
    ProgramRun probe(PROBE_APP, "/tmp", {"--tone", "--quiet-frames"},
                     {"XDG_RUNTIME_DIR=" + nowhere.directory(), "HOME=" + nowhere.directory(), "PULSE_SERVER",
                      "SPARKFIELD_EXIT_AFTER_FRAMES=3"});
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string output = probe.output();
    const std::string line = "OF_ERROR: ofSoundStreamSetup: no sound device takes the stream (";
    const auto at = output.find(line);
    ASSERT_NE(at, std::string::npos) << output;
    EXPECT_NE(output.find("); the program runs on without sound\nsound setup 0\n", at), std::string::npos) << output;
    EXPECT_EQ(output.substr(0, at), "app setup\n");
    EXPECT_EQ(probe.errorOutput(), "");  // ALSA's own complaints about missing cards are kept quiet
}

// With a server up, its sinks and sources are listed first, the null sink as the default output; a stream opens on
// it by name, in buffers of the size asked.
TEST(SoundStream, TheServersDevicesAreListedAndOneOpensByName) {
    const SoundServer server;
    // This process is the program here: the server's variables for the test's length ("NAME" alone: unset).
    struct Variables {
        std::vector<std::pair<std::string, const char*>> saved;
        explicit Variables(const std::vector<std::string>& settings) {
            for (const std::string& setting : settings) {
                const std::size_t equals = setting.find('=');
                const std::string name = setting.substr(0, equals);
                const char* was = std::getenv(name.c_str());
                saved.emplace_back(name, was ? strdup(was) : nullptr);
                if (equals == std::string::npos)
                    unsetenv(name.c_str());
                else
                    setenv(name.c_str(), setting.substr(equals + 1).c_str(), 1);
            }
        }
        ~Variables() {
            for (const auto& [name, value] : saved) {
                if (value)
                    setenv(name.c_str(), value, 1);
                else
                    unsetenv(name.c_str());
                std::free(const_cast<char*>(value));
            }
        }
    };
    std::vector<std::string> settings = server.environment();
    settings.push_back("PULSE_SERVER");
    const Variables variables(settings);
    const std::vector<ofSoundDevice> devices = ofSoundStreamListDevices();
    ASSERT_FALSE(devices.empty());
    EXPECT_EQ(devices[0].name.rfind("Pulse: ", 0), 0u) << devices[0].name;
    const auto sink = std::find_if(devices.begin(), devices.end(), [](const ofSoundDevice& device) {
        return device.isDefaultOutput && device.name.rfind("Pulse: ", 0) == 0;
    });
    ASSERT_NE(sink, devices.end());
    EXPECT_EQ(sink->index, sink - devices.begin());
    EXPECT_EQ(sink->outputChannels, 2);
    EXPECT_TRUE(ofSoundStreamSetup(2, 0, 44100, 256, sink->name));
    EXPECT_EQ(ofSoundStreamBufferSize(), 256);
    ofSoundStreamStop();
    ofSoundStreamStart();
    ofSoundStreamClose();
    EXPECT_EQ(ofSoundStreamBufferSize(), 0);
}
