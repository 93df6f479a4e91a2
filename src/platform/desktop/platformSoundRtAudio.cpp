/*
 * Lists sound devices and runs one RtAudio stream at a time. Opening closes the stream before it,
 * goes through the sound APIs in order and keeps the first one whose stream both opens and starts.
 * The callbacks given at the opening are held in globals, through which RtAudio's buffers and
 * errors reach the program. Device numbers are positions in the list of devices, which is built
 * anew at each opening.
 */
#include <RtAudio.h>

#include <algorithm>
#include <memory>

#include "../platformSound.h"
#include "soundApis.h"

namespace {

std::unique_ptr<RtAudio> stream;  // the open stream's API, or null
sparkfield::PlatformSoundCallback onBuffer = nullptr;
sparkfield::PlatformSoundFailure onFailure = nullptr;

// An error on RtAudio's own thread (a device that cannot start, or is gone): with this callback RtAudio stops the
// stream and reports it here, where without one it would throw on that thread and end the process. Warnings are
// not the stream's end.
void relayError(RtAudioError::Type type, const std::string& text) {
    if (type != RtAudioError::WARNING && type != RtAudioError::DEBUG_WARNING && onFailure) onFailure(text);
}

int relay(void* output, void* input, unsigned int frames, double, RtAudioStreamStatus status, void*) {
    // 1: RtAudio plays what it has and stops.
    return onBuffer(static_cast<float*>(output), static_cast<const float*>(input), static_cast<int>(frames),
                    (status & RTAUDIO_OUTPUT_UNDERFLOW) != 0)
               ? 0
               : 1;
}

// RtAudio on `api`, quiet (it writes warnings to the standard error stream otherwise); null where RtAudio was built
// without it.
std::unique_ptr<RtAudio> audioOn(RtAudio::Api api) {
    // A static's initialiser runs once, so the APIs are quieted before the first RtAudio is made
    // and not again.
    static const bool quieted = (sparkfield::quietSoundApis(), true);
    (void)quieted;
    std::vector<RtAudio::Api> compiled;
    RtAudio::getCompiledApi(compiled);
    // Asked first because RtAudio, given an API it was not built with, falls back to another one.
    if (std::find(compiled.begin(), compiled.end(), api) == compiled.end()) return nullptr;
    try {
        auto audio = std::make_unique<RtAudio>(api);
        audio->showWarnings(false);
        return audio;
    } catch (const RtAudioError&) {
        return nullptr;
    }
}

// A listed device with what it takes to open it: its API and its index within that API, which is
// not its place in the list.
struct Found {
    RtAudio::Api api;
    unsigned index;
    sparkfield::PlatformSoundDevice device;
};

std::vector<Found> everyDevice() {
    std::vector<Found> found;
    for (const RtAudio::Api api : sparkfield::soundApisInOrder()) {
        const std::unique_ptr<RtAudio> audio = audioOn(api);
        if (!audio) continue;
        const unsigned count = audio->getDeviceCount();
        // The try is inside the loop, so a device that throws is left out and the next ones are
        // still asked.
        for (unsigned index = 0; index < count; ++index) try {
                const RtAudio::DeviceInfo info = audio->getDeviceInfo(index);
                // Skipping shifts the places: if index 1 of the first API is not probed, index 2
                // stands at place 1 of the list.
                if (!info.probed) continue;
                found.push_back(
                    {api,
                     index,
                     {RtAudio::getApiDisplayName(api) + ": " + info.name, static_cast<int>(info.outputChannels),
                      static_cast<int>(info.inputChannels), info.isDefaultOutput, info.isDefaultInput}});
            } catch (const RtAudioError&) {
            }
    }
    return found;
}

}  // namespace

std::vector<sparkfield::PlatformSoundDevice> sparkfield::platformSoundDevices() {
    std::vector<PlatformSoundDevice> devices;
    for (const Found& found : everyDevice()) devices.push_back(found.device);
    return devices;
}

bool sparkfield::platformSoundOpen(int device, int outputChannels, int inputChannels, int sampleRate, int& bufferFrames,
                                   int buffersAhead, PlatformSoundCallback callback, PlatformSoundFailure failed,
                                   PlatformSoundInputMissing /*had at the opening, or the opening fails*/,
                                   std::string& why) {
    // The old stream must end before the callbacks are replaced, as its thread reads them.
    platformSoundClose();
    // Set before the stream starts, because relay may run before startStream returns.
    onBuffer = callback;
    onFailure = failed;
    why.clear();
    const std::vector<Found> devices = everyDevice();
    // A negative `device` passes here and means the default devices of whichever API opens.
    if (device >= static_cast<int>(devices.size())) {
        why = "the device is gone";
        return false;
    }
    for (const RtAudio::Api api : sparkfield::soundApisInOrder()) {
        const Found* chosen = nullptr;
        if (device >= 0) {
            // A chosen device is tried on its own API only; the defaults are tried on each in
            // turn.
            if (devices[device].api != api) continue;
            chosen = &devices[device];
        }
        std::unique_ptr<RtAudio> audio = audioOn(api);
        if (!audio) continue;
        const std::string apiName = RtAudio::getApiDisplayName(api);
        if (audio->getDeviceCount() == 0) {
            why += (why.empty() ? "" : "; ") + apiName + ": no devices";
            continue;
        }
        RtAudio::StreamParameters output{chosen ? chosen->index : audio->getDefaultOutputDevice(),
                                         static_cast<unsigned>(outputChannels), 0};
        RtAudio::StreamParameters input{chosen ? chosen->index : audio->getDefaultInputDevice(),
                                        static_cast<unsigned>(inputChannels), 0};
        unsigned frames = static_cast<unsigned>(bufferFrames);
        // Without a count of buffers RtAudio's PulseAudio back-end leaves the server's own buffering, about 130 ms.
        RtAudio::StreamOptions options;
        options.numberOfBuffers = static_cast<unsigned>(buffersAhead);
        try {
            // A side with 0 channels is passed as null, which opens the stream for the other side
            // alone.
            audio->openStream(outputChannels ? &output : nullptr, inputChannels ? &input : nullptr, RTAUDIO_FLOAT32,
                              static_cast<unsigned>(sampleRate), &frames, relay, nullptr, &options, relayError);
            audio->startStream();
        } catch (const RtAudioError& error) {
            why += (why.empty() ? "" : "; ") + apiName + ": " + error.getMessage();
            // `audio` is destroyed on the way to the next API, and a stream that opened but did
            // not start goes with it.
            continue;
        }
        // RtAudio may have changed the buffer size, so the caller gets the one in use; on failure
        // its value stays as it was.
        bufferFrames = static_cast<int>(frames);
        stream = std::move(audio);
        return true;
    }
    // Each API that was tried left its reason in `why`; empty means none got that far.
    if (why.empty()) why = "no sound API was built into RtAudio";
    return false;
}

bool sparkfield::platformSoundIsOpen() { return stream && stream->isStreamOpen(); }

bool sparkfield::platformSoundWaitsForInput() { return false; }

// The opening already starts the stream, so this matters after platformSoundStop. A failure is
// swallowed here; platformSoundIsOpen tells of an open stream, not of a running one.
void sparkfield::platformSoundStart() {
    if (!stream || stream->isStreamRunning()) return;
    try {
        stream->startStream();
    } catch (const RtAudioError&) {
    }
}

void sparkfield::platformSoundStop() {
    if (!stream || !stream->isStreamRunning()) return;
    try {
        stream->stopStream();
    } catch (const RtAudioError&) {
    }
}

void sparkfield::platformSoundClose() {
    if (!stream) return;
    try {
        if (stream->isStreamOpen()) stream->closeStream();
    } catch (const RtAudioError&) {
    }
    // Done even when closing threw, so that the next opening begins without a stream.
    stream.reset();
}
