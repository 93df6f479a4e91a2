#pragma once
// A private PulseAudio server for the sound tests, so that no test touches the machine's own sound: its own runtime
// folder and home, one null sink "test" that programs play to, whose monitor records what they played, and a pipe
// source "input", the default source, that feed() writes to. Programs reach it through environment(); record()
// listens on the monitor.
#include <atomic>
#include <string>
#include <vector>

class SoundServer {
public:
    // Starts the server and waits until it answers (throws where it cannot be started).
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // The variables that lead a program to this server, for ProgramRun.
    std::vector<std::string> environment() const;
    // Leads this process's own sound to the server, for tests that open the stream themselves.
    void reachFromThisProcess() const;
    // Stereo frames at 44100 Hz from the sink's monitor, as 32-bit floats, left and right interleaved: `frames` of
    // them, from the first whose sample reaches `threshold` (what comes before is the silence before the program
    // plays). Empty where they do not come within `secondsHeard` seconds of sound.
    std::vector<float> record(int frames, float threshold = 0.05f, int secondsHeard = 60) const;
    // Writes interleaved stereo float `samples` at 44100 Hz into the default source, as a microphone would hear
    // them; returns once the server has taken them, or once `stop` holds (the server takes no more once nothing
    // records).
    void feed(const std::vector<float>& samples, const std::atomic<bool>& stop) const;

private:
    std::string folder;
    int serverPid = -1;
};

// Upward zero crossings of channel `channel` (0 left, 1 right) of interleaved stereo `samples`, per second at 44100
// frames a second: the frequency of a pure tone.
double toneFrequency(const std::vector<float>& samples, int channel);
// The largest magnitude in channel `channel` of interleaved stereo `samples`.
float peakOf(const std::vector<float>& samples, int channel);
