/*
 * Records the frames a program draws, and the sound sent out, into a file. begin() opens the
 * writer, starts the encoding thread and only then listens to the draw and sound events; those
 * listeners fill two queues, which encode() empties through the writer. finish() goes the other
 * way: it stops listening, lets the thread work off what waits, joins it and closes the file. The
 * writer's presence marks a recording under way, while the State stays after stop() so that its
 * counts can still be read.
 */
#include "ofVideoRecorder.h"

#include <Poco/Delegate.h>

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "../core/ofCurrentWindow.h"
#include "../core/ofEvents.h"
#include "../core/ofLog.h"
#include "../graphics/ofFbo.h"
#include "../graphics/ofImage.h"
#include "../platform/platformVideo.h"
#include "../render/ofRendererInUse.h"
#include "../sound/ofSoundStream.h"

namespace {

// Frames waiting for the encoder: a few frames' slack for a slow one, a bounded amount of memory.
constexpr std::size_t framesWaiting = 4;

}  // namespace

// The frame loop's thread reads each frame into a buffer and queues it; the encoding thread writes the queue out.
// Under `lock`: the queue, its spare buffers, the sound waiting, `finishing`, and the encoder's failure.
struct ofVideoRecorder::State {
    std::string path;
    // Null for the window. Otherwise borrowed, not owned: frameDrawn() reads it at each frame, so
    // the target must outlive the recording.
    const ofFbo* target = nullptr;
    int width = 0;
    int height = 0;
    std::unique_ptr<sparkfield::VideoWriter> writer;
    int recorded = 0;
    int dropped = 0;
    bool sizeChangeSaid = false;
    ofImage targetPixels;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::vector<std::uint8_t>> waiting;
    std::vector<std::vector<std::uint8_t>> spare;
    std::vector<float> soundWaiting;  // interleaved, `soundChannels` a frame
    std::vector<float> soundTaken;
    int soundChannels = 0;
    std::size_t mostSoundWaiting = 0;
    bool finishing = false;
    std::string failure;
    std::thread encoder;

    // Each pass takes all the sound waiting but one frame at most, then writes with the lock let
    // go, so the listeners can queue meanwhile. Both queues empty after the wait can only mean
    // `finishing`, so the thread ends once both are drained.
    void encode() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            wake.wait(hold, [&] { return finishing || !waiting.empty() || !soundWaiting.empty(); });
            if (waiting.empty() && soundWaiting.empty()) return;
            // The swap hands the samples over without a copy; the clear then removes those of the
            // pass before, keeping their memory for reuse.
            std::swap(soundTaken, soundWaiting);
            soundWaiting.clear();
            const int channels = soundChannels;
            std::vector<std::uint8_t> frame;
            if (!waiting.empty()) {
                frame = std::move(waiting.front());
                waiting.pop_front();
            }
            // After a failure the thread still empties the queues but writes nothing, so buffers
            // keep coming back and the first reason is the one stop() reports.
            const bool wanted = failure.empty();
            hold.unlock();
            std::string why;
            bool written = true;
            if (wanted && !soundTaken.empty())
                written = writer->writeSound(soundTaken.data(), static_cast<int>(soundTaken.size() / channels),
                                             channels, why);
            if (wanted && written && !frame.empty()) written = writer->write(frame.data(), target == nullptr, why);
            hold.lock();
            if (!written && failure.empty()) failure = why;
            if (!frame.empty()) spare.push_back(std::move(frame));
        }
    }

    // On the stream's thread: the buffer as it went out, kept for the encoder (at most a few seconds of it, should
    // the encoder fall that far behind).
    void soundSent(ofAudioEventArgs& sent) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            const std::size_t samples = static_cast<std::size_t>(sent.bufferSize) * sent.channels;
            // Samples of another channel count cannot share one interleaved buffer, so those still
            // waiting are let go.
            if (soundChannels != sent.channels) soundWaiting.clear();
            soundChannels = sent.channels;
            if (soundWaiting.size() + samples > mostSoundWaiting) return;
            soundWaiting.insert(soundWaiting.end(), sent.buffer, sent.buffer + samples);
        }
        wake.notify_one();
    }

    // After the program's draw: the frame read into a free buffer and queued, or dropped where none is free.
    void frameDrawn(ofEventArgs&) {
        const int frameWidth = target ? target->getWidth() : ofWindowWidth();
        const int frameHeight = target ? target->getHeight() : ofWindowHeight();
        // The writer was opened for one size, so other frames are passed over, counted neither as
        // recorded nor as dropped; taking resumes if the size comes back.
        if (frameWidth != width || frameHeight != height) {
            if (!sizeChangeSaid)
                ofLogf(OF_WARNING,
                       "ofVideoRecorder: the frames are now %dx%d, not the %dx%d recorded; %s takes none of them",
                       frameWidth, frameHeight, width, height, path.c_str());
            sizeChangeSaid = true;
            return;
        }
        std::vector<std::uint8_t> frame;
        {
            const std::lock_guard<std::mutex> hold(lock);
            if (waiting.size() >= framesWaiting) {
                ++dropped;
                return;
            }
            // A new buffer is made only when none is spare: with at most three frames waiting and
            // one in the encoder, that makes five at most, about 41 MB for 1920x1080 (8,294,400
            // bytes each).
            if (!spare.empty()) {
                frame = std::move(spare.back());
                spare.pop_back();
            }
        }
        // The pixels are read with the lock free, so that neither the encoder nor the sound's
        // thread waits for them. The cast comes first to keep the product out of int.
        frame.resize(static_cast<std::size_t>(width) * height * 4);
        if (target) {
            target->readToImage(targetPixels);
            std::memcpy(frame.data(), targetPixels.pixels().data(), frame.size());
        } else {
            sparkfield::ofRendererInUse().readWindow(0, 0, width, height, frame.data());
        }
        {
            const std::lock_guard<std::mutex> hold(lock);
            waiting.push_back(std::move(frame));
        }
        ++recorded;
        wake.notify_one();
    }

    // Ends the encoding thread after the frames waiting, and the file.
    bool finish() {
        // Listening ends before `finishing` is set, so the frames of later draws do not keep the
        // thread going.
        appEvents.drawEvent -= Poco::delegate(this, &State::frameDrawn);
        appEvents.audioMixedEvent -= Poco::delegate(this, &State::soundSent);
        {
            const std::lock_guard<std::mutex> hold(lock);
            finishing = true;
        }
        wake.notify_one();
        encoder.join();
        std::string why = failure;
        const bool whole = why.empty() && writer->finish(why);
        writer.reset();
        if (!whole) {
            ofLogf(OF_ERROR, "ofVideoRecorder::stop: %s could not be recorded: %s; no file is left", path.c_str(),
                   why.c_str());
            return false;
        }
        if (dropped > 0)
            ofLogf(OF_WARNING, "ofVideoRecorder: %s: %d of the %d frames drawn were dropped, the encoder being behind",
                   path.c_str(), dropped, dropped + recorded);
        return true;
    }
};

ofVideoRecorder::ofVideoRecorder() = default;

ofVideoRecorder::~ofVideoRecorder() {
    // A State destroyed with its thread not joined would end the program, as std::thread's
    // destructor does then.
    if (isRecording()) stop();
}

bool ofVideoRecorder::start(const std::string& path, float framesPerSecond) {
    return begin(path, nullptr, framesPerSecond);
}

bool ofVideoRecorder::start(const std::string& path, const ofFbo& target, float framesPerSecond) {
    return begin(path, &target, framesPerSecond);
}

bool ofVideoRecorder::begin(const std::string& path, const ofFbo* from, float framesPerSecond) {
    if (isRecording()) {
        ofLogf(OF_ERROR, "ofVideoRecorder::start: %s is being recorded; stop it before %s is started",
               state->path.c_str(), path.c_str());
        return false;
    }
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(framesPerSecond >= 1 && framesPerSecond <= 120)) {
        ofLogf(OF_ERROR, "ofVideoRecorder::start: %g frames a second is not 1 to 120; nothing is recorded",
               framesPerSecond);
        return false;
    }
    if (from && !from->isAllocated()) {
        ofLogf(OF_ERROR, "ofVideoRecorder::start: the target is not allocated; nothing is recorded to %s",
               path.c_str());
        return false;
    }
    if (!from && !ofHasWindow("ofVideoRecorder::start")) return false;
    auto next = std::make_unique<State>();
    next->path = path;
    next->target = from;
    next->width = from ? from->getWidth() : ofWindowWidth();
    next->height = from ? from->getHeight() : ofWindowHeight();
    const int soundRate = recordSound ? ofSoundStreamSampleRate() : 0;
    if (recordSound && soundRate == 0)
        ofLogf(OF_WARNING, "ofVideoRecorder::start: no sound stream is open; %s is recorded without sound",
               path.c_str());
    std::string why;
    next->writer =
        sparkfield::platformOpenVideoWriter(path, {next->width, next->height, framesPerSecond, soundRate}, why);
    if (!next->writer) {
        ofLogf(OF_ERROR, "ofVideoRecorder::start: %s cannot be recorded: %s", path.c_str(), why.c_str());
        return false;
    }
    // The thread holds the State's plain address, which stays the same when `next` is moved into
    // `state`. The writer is already open, as encode() uses it without a check.
    next->encoder = std::thread([recording = next.get()] { recording->encode(); });
    appEvents.drawEvent += Poco::delegate(next.get(), &State::frameDrawn);
    if (next->writer->recordsSound()) {
        // Eight seconds of stereo: at 48000 a second, 768000 samples. Set before soundSent() is
        // attached, since at 0 it would turn away the sound.
        next->mostSoundWaiting = static_cast<std::size_t>(soundRate) * 2 * 8;
        appEvents.audioMixedEvent += Poco::delegate(next.get(), &State::soundSent);
    }
    state = std::move(next);
    return true;
}

bool ofVideoRecorder::stop() {
    if (!isRecording()) return false;
    return state->finish();
}

bool ofVideoRecorder::isRecording() const { return state && state->writer; }
int ofVideoRecorder::getRecordedFrames() const { return state ? state->recorded : 0; }
int ofVideoRecorder::getDroppedFrames() const { return state ? state->dropped : 0; }
// Read by begin() alone, so a change during a recording counts from the next.
void ofVideoRecorder::setRecordSound(bool withSound) { recordSound = withSound; }
