#pragma once
// The machine's sound devices and one stream of sound to and from them: on the desktop through RtAudio (a
// PulseAudio or PipeWire server where one answers, else ALSA's devices), in the browser the page's Web Audio output
// and microphone.
// The stream only reports each buffer to the callback it was opened with, on its own thread (the page's one thread
// in the browser); what goes in the buffers is decided above.
#include <string>
#include <vector>

namespace sparkfield {

struct PlatformSoundDevice {
    std::string name;  // "<API>: <device>"
    int outputChannels;
    int inputChannels;
    bool defaultOutput;
    bool defaultInput;
};

// Every device of every API that answers, PulseAudio's first.
std::vector<PlatformSoundDevice> platformSoundDevices();

// Called on the stream's thread for every buffer: `output` to fill with `frames` frames of the stream's output
// channels (null without output), `input` holding as many of its input channels (null without input), and whether
// the output ran dry (underran) before this buffer. Returns whether the stream goes on after this buffer.
using PlatformSoundCallback = bool (*)(float* output, const float* input, int frames, bool ranDry);
// Called once, on any thread, where the open stream stops of itself because its device failed; `why` in its API's
// words. No buffer comes after it.
using PlatformSoundFailure = void (*)(const std::string& why);

// Called once, on the stream's thread, where the stream's input cannot be had after all: the page's microphone,
// which the browser asks the user for once the stream is open, refused or absent (`why`). The stream goes on, its
// input silence. (The desktop's input is had at the opening, or the opening fails.)
using PlatformSoundInputMissing = void (*)(const std::string& why);

// Opens a stream on `device` (an index into platformSoundDevices, or -1: the default of the first API that
// answers) and starts it, the device holding `buffersAhead` buffers ahead where it lets the stream say so.
// `bufferFrames` is what was asked and becomes what the device gives. False, with why in `why` and nothing open,
// where no device takes it.
bool platformSoundOpen(int device, int outputChannels, int inputChannels, int sampleRate, int& bufferFrames,
                       int buffersAhead, PlatformSoundCallback callback, PlatformSoundFailure failed,
                       PlatformSoundInputMissing inputMissing, std::string& why);
// Whether a stream is open.
bool platformSoundIsOpen();
// Whether the open stream waits for the user's first input before it plays (a browser's rule for pages).
bool platformSoundWaitsForInput();
// Starts or stops the open stream's buffers (a stopped stream keeps its device).
void platformSoundStart();
void platformSoundStop();
// Stops the stream and lets its device go; its thread has ended when this returns.
void platformSoundClose();

}  // namespace sparkfield
