#include "ofSoundStream.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "../core/ofBaseApp.h"
#include "../core/ofCurrentWindow.h"
#include "../core/ofEvents.h"
#include "../core/ofExitPath.h"
#include "../core/ofLog.h"
#include "../platform/platformSound.h"
#include "ofSoundHeard.h"
#include "ofSoundMixer.h"
#include "ofSoundStreamForPlayers.h"
#include "ofStreamPace.h"

namespace {

constexpr int lowestRate = 8000, highestRate = 192000;
constexpr int smallestBuffer = 16, largestBuffer = 8192;

// Setup, start, stop and close, from any thread, one at a time.
std::mutex control;

// What the stream's thread reads: set before the stream starts, left alone while it runs.
ofBaseApp* receiver = nullptr;
int outputChannels = 0, inputChannels = 0, bufferFrames = 0, framesPerSecond = 0;
std::vector<float> inputCopy;  // audioIn takes a buffer it may write: the device's input copied
std::vector<float> mixedCopy;  // what audioMixedEvent's listeners see of the buffer sent out

constexpr int fewestBuffersAhead = 2, mostBuffersAhead = 64;
std::atomic<int> buffersAhead{6};

std::atomic<std::thread::id> streamThread{};  // the thread inside a buffer's callbacks, while it is
std::atomic<bool> stopAsked{false};
std::atomic<bool> lost{false};  // the stream ran away from its device and stopped
std::atomic<int> underruns{0};
std::atomic<bool> threwSaid{false}, slowSaid{false}, behindSaid{false}, dryRanSaid{false}, noNumberSaid{false};
// The stream's own thread's: how the buffers keep to the stream's rate, started again at each setup and start.
sparkfield::ofStreamPace pace;
std::atomic<bool> paceRestart{true};

void countUnderrun(std::atomic<bool>& said, const char* why) {
    underruns.fetch_add(1);
    if (!said.exchange(true)) ofLogf(OF_WARNING, "ofSoundStream: %s; later times are only counted", why);
}

// Counts a buffer of `frames` whose callbacks took `seconds`, if that leaves a gap however the device buffers: more
// than twice the buffer's own time, and more than a fifth of a second, which no busy machine's scheduling takes from
// a thread that has work. The first is one line. True if counted.
bool countIfSlow(double seconds, int frames) {
    const double bufferSeconds = static_cast<double>(frames) / framesPerSecond;
    if (seconds <= std::max(2.0 * bufferSeconds, 0.2)) return false;
    char why[128];
    std::snprintf(why, sizeof why,
                  "the sound callbacks took %.0f ms for a buffer of %.1f ms, which leaves a gap in the output",
                  seconds * 1000.0, bufferSeconds * 1000.0);
    countUnderrun(slowSaid, why);
    return true;
}

// What goes to the device is a number from -1 to 1: what is none (NaN, infinities) is silence, said once, and the
// rest is clipped.
void silenceNoNumbers(float* samples, std::size_t count) {
    bool found = false;
    for (std::size_t k = 0; k < count; ++k)
        if (!std::isfinite(samples[k])) {
            samples[k] = 0.0f;
            found = true;
        }
    if (found && !noNumberSaid.exchange(true))
        ofLogf(OF_ERROR,
               "ofSoundStream: audioOut wrote samples that are no number (NaN or infinite); they are "
               "silence, and later ones too");
}

void clip(float* samples, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) samples[k] = std::clamp(samples[k], -1.0f, 1.0f);
}

// The stream has lost its device: from the next buffer on nothing is called, with one line saying how (`what`
// happened), and the players' plays end, since nothing plays them now.
void deviceLost(const std::string& what) {
    lost.store(true);
    sparkfield::mixerStopAll();
    ofLogText(OF_ERROR, "ofSoundStream: the sound device " + what +
                            "; the stream stops, and ofSoundStreamSetup may open one again");
}

// A stream whose buffers come far faster than its rate has lost its device (a sound server gone).
void stopRunaway() { deviceLost("stopped playing (its buffers are asked for far faster than it plays)"); }

// The device stopped the stream of itself, in its own words.
void deviceFailed(const std::string& why) { deviceLost("failed (" + why + ")"); }

void inputMissing(const std::string& why) { ofLogText(OF_ERROR, "ofSoundStream: " + why + "; audioIn hears silence"); }

// After each buffer whose callbacks began at `began`: a buffer far too slow is one gap, else the pace of the buffers
// says whether the stream fell behind or ran away.
void keepPace(std::chrono::steady_clock::time_point began, int frames) {
    if (paceRestart.exchange(false)) pace.restart(frames, framesPerSecond, buffersAhead.load());
    const auto ended = std::chrono::steady_clock::now();
    if (countIfSlow(std::chrono::duration<double>(ended - began).count(), frames)) {
        pace.restart(frames, framesPerSecond, buffersAhead.load());  // the gap is counted once
        return;
    }
    switch (pace.buffer(std::chrono::duration<double>(ended.time_since_epoch()).count(), frames)) {
        case sparkfield::ofStreamPace::Verdict::steady:
            return;
        case sparkfield::ofStreamPace::Verdict::fellBehind:
            countUnderrun(behindSaid,
                          "the stream fell behind its rate (its buffers come later than it plays), which leaves gaps "
                          "in the output");
            return;
        case sparkfield::ofStreamPace::Verdict::runsAway:
            stopRunaway();
            return;
    }
}

// The buffer as it goes to the device, to audioMixedEvent's listeners: a copy, so that what they write is not heard.
void tellWhatIsSent(const float* output, int frames) {
    if (!appEvents.audioMixedEvent.hasDelegates()) return;
    try {
        mixedCopy.assign(output, output + static_cast<std::size_t>(frames) * outputChannels);
        ofAudioEventArgs args{mixedCopy.data(), frames, outputChannels};
        notifyEvent(appEvents.audioMixedEvent, args);
    } catch (...) {
        if (!threwSaid.exchange(true))
            ofLogf(OF_ERROR, "ofSoundStream: an audioMixedEvent listener threw; the stream goes on");
    }
}

bool onStreamThread() { return streamThread.load() == std::this_thread::get_id(); }

// Each buffer, on the stream's thread: input first, then output, each to the application and then to its event.
bool deliver(float* output, const float* input, int frames, bool ranDry) {
    const std::size_t outputSamples = output ? static_cast<std::size_t>(frames) * outputChannels : 0;
    if (lost.load()) {
        // The back-end cannot be stopped from its own thread once its device has gone (RtAudio's PulseAudio
        // back-end throws there), so it is kept to its rate, silent, until the stream is set up again or closed.
        if (output) std::fill(output, output + outputSamples, 0.0f);
        std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(frames) / framesPerSecond));
        return true;
    }
    const auto began = std::chrono::steady_clock::now();
    streamThread.store(std::this_thread::get_id());
    if (ranDry) countUnderrun(dryRanSaid, "the output ran dry (a buffer came late)");
    if (output) std::fill(output, output + outputSamples, 0.0f);
    try {
        if (input) {
            inputCopy.assign(input, input + static_cast<std::size_t>(frames) * inputChannels);
            if (receiver) receiver->audioIn(inputCopy.data(), frames, inputChannels);
            ofAudioEventArgs args{inputCopy.data(), frames, inputChannels};
            notifyEvent(appEvents.audioInEvent, args);
        }
        if (output) {
            if (receiver) receiver->audioOut(output, frames, outputChannels);
            ofAudioEventArgs args{output, frames, outputChannels};
            notifyEvent(appEvents.audioOutEvent, args);
        }
    } catch (...) {
        if (output) std::fill(output, output + outputSamples, 0.0f);
        if (!threwSaid.exchange(true))
            ofLogf(OF_ERROR, "ofSoundStream: a sound callback threw; its buffers are silence, the stream goes on");
    }
    if (output) {
        silenceNoNumbers(output, outputSamples);
        sparkfield::mixerAddVoices(output, frames, outputChannels, framesPerSecond);
        clip(output, outputSamples);
        sparkfield::soundHeard(output, frames, outputChannels);
        tellWhatIsSent(output, frames);
    }
    keepPace(began, frames);
    // The browser's buffers come on the page's one thread, which calls setup and close too.
    streamThread.store(std::thread::id());
    return !stopAsked.load();
}

bool inRange(const char* what, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return true;
    ofLogf(OF_ERROR, "ofSoundStreamSetup: %d %s is out of range (%d to %d); there is no stream", value, what, lowest,
           highest);
    return false;
}

void closeLocked() {
    sparkfield::platformSoundClose();
    sparkfield::soundHeardForget();
    receiver = nullptr;
    bufferFrames = framesPerSecond = 0;
    streamThread.store(std::thread::id());
}

bool setupLocked(ofBaseApp* app, int outputs, int inputs, int sampleRate, int bufferSize, int device) {
    closeLocked();
    if (!inRange("output channels", outputs, 0, OF_MAX_SOUND_CHANNELS) ||
        !inRange("input channels", inputs, 0, OF_MAX_SOUND_CHANNELS) ||
        !inRange("frames a second", sampleRate, lowestRate, highestRate) ||
        !inRange("frames a buffer", bufferSize, smallestBuffer, largestBuffer))
        return false;
    if (outputs == 0 && inputs == 0) {
        ofLogf(OF_ERROR, "ofSoundStreamSetup: no channels asked (0 out, 0 in); there is no stream");
        return false;
    }
    const int devices = static_cast<int>(sparkfield::platformSoundDevices().size());
    if (device < -1 || device >= devices) {
        ofLogf(OF_ERROR, "ofSoundStreamSetup: %d is no sound device (there are %d); there is no stream", device,
               devices);
        return false;
    }
    receiver = app;
    outputChannels = outputs;
    inputChannels = inputs;
    framesPerSecond = sampleRate;
    inputCopy.assign(static_cast<std::size_t>(bufferSize) * inputs, 0.0f);
    stopAsked.store(false);
    lost.store(false);
    paceRestart.store(true);
    underruns.store(0);
    for (std::atomic<bool>* said : {&threwSaid, &slowSaid, &behindSaid, &dryRanSaid, &noNumberSaid}) said->store(false);
    // The stream stops before the application's exit, and before the process's end where ofStartApp is not used.
    static const bool closesAtExit = [] {
        sparkfield::ofAddFirstExitStep(ofSoundStreamClose);
        std::atexit(ofSoundStreamClose);
        return true;
    }();
    (void)closesAtExit;
    int frames = bufferSize;
    std::string why;
    if (!sparkfield::platformSoundOpen(device, outputs, inputs, sampleRate, frames, buffersAhead.load(), deliver,
                                       deviceFailed, inputMissing, why)) {
        receiver = nullptr;
        framesPerSecond = 0;
        ofLogText(OF_ERROR, "ofSoundStreamSetup: no sound device takes the stream (" + why +
                                "); the program runs on without sound");
        return false;
    }
    bufferFrames = frames;
    static bool waitSaid = false;
    if (sparkfield::platformSoundWaitsForInput() && !std::exchange(waitSaid, true))
        ofLogf(OF_WARNING,
               "ofSoundStream: the page's sound starts at the first click, touch or key on it (browsers "
               "play a page's sound only after the user's input)");
    return true;
}

}  // namespace

std::vector<ofSoundDevice> ofSoundStreamListDevices() {
    std::vector<ofSoundDevice> devices;
    for (const sparkfield::PlatformSoundDevice& device : sparkfield::platformSoundDevices())
        devices.push_back({static_cast<int>(devices.size()), device.name, device.outputChannels, device.inputChannels,
                           device.defaultOutput, device.defaultInput});
    return devices;
}

bool ofSoundStreamSetup(int outputs, int inputs, int sampleRate, int bufferSize, int device) {
    return ofSoundStreamSetup(ofRunningApp(), outputs, inputs, sampleRate, bufferSize, device);
}

bool ofSoundStreamSetup(ofBaseApp* app, int outputs, int inputs, int sampleRate, int bufferSize, int device) {
    if (onStreamThread()) {
        ofLogf(OF_ERROR, "ofSoundStreamSetup: called on the stream's own thread; the stream stays as it is");
        return false;
    }
    std::lock_guard<std::mutex> lock(control);
    return setupLocked(app, outputs, inputs, sampleRate, bufferSize, device);
}

bool ofSoundStreamSetup(int outputs, int inputs, int sampleRate, int bufferSize, const std::string& deviceName) {
    for (const ofSoundDevice& device : ofSoundStreamListDevices())
        if (device.name == deviceName)
            return ofSoundStreamSetup(ofRunningApp(), outputs, inputs, sampleRate, bufferSize, device.index);
    ofLogText(OF_ERROR, "ofSoundStreamSetup: no sound device is named \"" + deviceName + "\"; there is no stream");
    return false;
}

void ofSoundStreamStart() {
    if (onStreamThread()) return;  // it runs
    std::lock_guard<std::mutex> lock(control);
    if (lost.load()) return;  // nothing plays it: only a setup opens a stream again
    stopAsked.store(false);
    paceRestart.store(true);
    sparkfield::platformSoundStart();
}

void ofSoundStreamStop() {
    if (onStreamThread()) {
        stopAsked.store(true);  // after this buffer: the device's thread cannot wait for itself
        return;
    }
    std::lock_guard<std::mutex> lock(control);
    sparkfield::platformSoundStop();
}

void ofSoundStreamClose() {
    if (onStreamThread()) {
        stopAsked.store(true);
        return;
    }
    std::lock_guard<std::mutex> lock(control);
    closeLocked();
}

int ofSoundStreamBufferSize() {
    std::lock_guard<std::mutex> lock(control);
    return bufferFrames;
}

int ofSoundStreamSampleRate() {
    std::lock_guard<std::mutex> lock(control);
    return framesPerSecond;
}

int ofSoundStreamUnderruns() { return underruns.load(); }

void ofSoundStreamSetBuffersAhead(int buffers) {
    if (buffers < fewestBuffersAhead || buffers > mostBuffersAhead) {
        ofLogf(OF_ERROR, "ofSoundStreamSetBuffersAhead: %d is out of range (%d to %d); it stays %d", buffers,
               fewestBuffersAhead, mostBuffersAhead, buffersAhead.load());
        return;
    }
    buffersAhead.store(buffers);
}

int ofSoundStreamBuffersAhead() { return buffersAhead.load(); }

bool sparkfield::ofOpenStreamForPlayers() {
    if (onStreamThread()) return outputChannels > 0 && !lost.load();  // a stream runs
    std::lock_guard<std::mutex> lock(control);
    static bool failed = false;
    if (!sparkfield::platformSoundIsOpen() && !failed) failed = !setupLocked(nullptr, 2, 0, 44100, 256, -1);
    if (failed || !sparkfield::platformSoundIsOpen() || lost.load()) return false;
    static bool noOutputSaid = false;
    if (outputChannels == 0 && !std::exchange(noOutputSaid, true))
        ofLogf(OF_ERROR, "ofSoundPlayer::play: the sound stream open has no output channels; players are not heard");
    return outputChannels > 0;
}
