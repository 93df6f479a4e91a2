/*
 * Plays a video file by decoding frames on a background thread and showing each when a wall-clock
 * timer reaches its time. load() shows the first frame and starts the decoder, which keeps a short
 * queue filled; update() takes the frames that are due, shows the latest and handles the end.
 * Play, pause, speed and seek work by rebasing the clock, and the mixer is told of the same
 * changes so that the sound follows. Queue, seek request and end flags are shared under one mutex;
 * the clock and image belong to the frame loop.
 */
#include "ofVideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "../core/ofLog.h"
#include "../platform/platformVideo.h"
#include "../sound/ofSoundMixer.h"
#include "../sound/ofSoundStreamForPlayers.h"

namespace {

// Frames a little apart in time are one: a frame is due once the video's time reaches it less this.
constexpr double sameTime = 1e-4;
// Frames decoded ahead of the one shown: enough to ride out a slow frame, few enough to hold little memory.
constexpr std::size_t framesAhead = 4;

// The steady clock does not jump when the system time is set, so playback does not either.
double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

// The decoding thread fills `ready` up to framesAhead; a seek empties it and sends the thread to the time asked.
// The frame loop's thread takes what is due. Everything under `lock` is shared; the rest is the frame loop's.
struct ofVideoPlayer::State {
    std::string path;
    // Once the decoder thread runs, only that thread uses the reader; everything else reads the
    // copy in `facts`.
    std::unique_ptr<sparkfield::VideoReader> reader;
    sparkfield::VideoFacts facts;

    std::mutex lock;
    std::condition_variable wake;
    std::deque<sparkfield::VideoFrame> ready;
    // Used frames whose pixel buffers the decoder fills again, which saves an allocation per
    // picture.
    std::vector<sparkfield::VideoFrame> spare;
    std::optional<double> seekAsked;
    bool ended = false;  // the decoder has no frame left after `ready`
    double endsAt = 0;   // then: where the video's reading came to its end
    std::string brokeOff;
    bool quit = false;
    std::thread decoder;

    ofImage image;
    double shownSeconds = 0;
    bool frameNew = false;
    // Makes the first update() report the frame that load() already put in the image.
    bool firstFrameNew = true;
    bool playing = false;
    bool paused = false;
    bool done = false;
    double clockBase = 0;     // the video's time when the clock last started or moved
    double clockStarted = 0;  // the wall time then
    bool cutShortSaid = false;

    sparkfield::PlayerId soundId = sparkfield::mixerNewPlayer();
    std::shared_ptr<const sparkfield::DecodedSound> sound;
    sparkfield::VoiceSettings voice;  // the video's own speed and loop too

    // The decoder uses this State through a raw pointer, so it is told to quit and joined before
    // any member is destroyed.
    ~State() {
        sparkfield::mixerStop(soundId);
        {
            const std::lock_guard<std::mutex> hold(lock);
            quit = true;
        }
        wake.notify_all();
        if (decoder.joinable()) decoder.join();
    }

    void decode() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            // Sleeps while the queue is full or the file has ended; a seek or quit wakes it in
            // either case.
            wake.wait(hold, [&] { return quit || seekAsked || (!ended && ready.size() < framesAhead); });
            if (quit) return;
            if (seekAsked) {
                const double to = *seekAsked;
                // Cleared before the lock is released, so a newer request arriving during the slow
                // reader->seek() is noticed on the next pass.
                seekAsked.reset();
                hold.unlock();
                const bool moved = reader->seek(to);
                hold.lock();
                // A failed move counts as the end of the video, unless another seek is already
                // waiting to try a different place.
                if (!moved && !seekAsked) ended = true;
                continue;
            }
            sparkfield::VideoFrame frame;
            if (!spare.empty()) {
                frame = std::move(spare.back());
                spare.pop_back();
            }
            hold.unlock();
            std::string why;
            const bool got = reader->next(frame, why);
            hold.lock();
            // A seek asked meanwhile makes the frame one of the old place.
            if (seekAsked) continue;
            if (got) {
                ready.push_back(std::move(frame));
            } else {
                ended = true;
                endsAt = reader->secondsRead();
                brokeOff = why;
            }
            wake.notify_all();
        }
    }

    // Elapsed wall time is scaled by the speed: a base of 2 s, started 3 s ago at speed 2, gives 8
    // s. Stopped or paused, the base itself is the time.
    double videoTime() const {
        if (!playing || paused) return clockBase;
        return clockBase + (now() - clockStarted) * voice.speed;
    }

    void setClock(double seconds) {
        clockBase = seconds;
        clockStarted = now();
    }

    // Sends the decoder to `seconds` and the clock with it.
    void seek(double seconds) {
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A
        // video with a stated length of 0 can be sent only to 0.
        seconds = std::clamp(seconds, 0.0, std::max(facts.seconds, 0.0));
        {
            const std::lock_guard<std::mutex> hold(lock);
            for (auto& frame : ready) spare.push_back(std::move(frame));
            ready.clear();
            seekAsked = seconds;
            // Without this the decoder would go back to sleep after the move, and update() could
            // take the old end for the new one.
            ended = false;
            brokeOff.clear();
        }
        wake.notify_all();
        setClock(seconds);
        done = false;
        // The picture from load() belongs to the old place, so it is no longer announced as new.
        firstFrameNew = false;
        // The mixer takes a fraction of the sound: 5 s at 48000 Hz in 480000 frames is 0.5. The
        // cap covers a sound shorter than the video.
        if (sound && sparkfield::mixerSounding(soundId))
            sparkfield::mixerSeek(soundId, std::min(1.0, seconds * sound->sampleRate / sound->frames()));
    }

    // Without a sound or an output stream the video plays on silently, since its clock does not
    // depend on the mixer.
    void startSound() {
        if (!sound || !sparkfield::ofOpenStreamForPlayers()) return;
        sparkfield::mixerPlay(soundId, sound, voice, false);
        sparkfield::mixerSeek(soundId, std::min(1.0, clockBase * sound->sampleRate / sound->frames()));
        if (paused) sparkfield::mixerPause(soundId, true);
    }

    void show(sparkfield::VideoFrame& frame) {
        if (image.width() != frame.width || image.height() != frame.height) image.allocate(frame.width, frame.height);
        std::memcpy(image.writablePixels(), frame.rgba.data(), frame.rgba.size());
        image.update();
        shownSeconds = frame.seconds;
        frameNew = true;
    }

    // The video ran out at `endsAt`: it loops or it stops at its last frame, a file cut short saying so once.
    void reachedEnd(double endsAt, const std::string& why) {
        const double frame = facts.framesPerSecond > 0 ? 1 / facts.framesPerSecond : 0;
        // Two frames of tolerance absorb rounding in the stated length. At 25 frames a second and
        // 10 s stated, an end at 9.95 s passes, while one at 9.90 s is reported.
        if (!cutShortSaid && (!why.empty() || endsAt + 2 * frame < facts.seconds)) {
            cutShortSaid = true;
            ofLogf(OF_WARNING, "ofVideoPlayer: %s ends at %.2f s of the %.2f s it says it lasts%s%s", path.c_str(),
                   endsAt, facts.seconds, why.empty() ? "" : ": ", why.c_str());
        }
        if (voice.loop) {
            seek(0);
            return;
        }
        playing = false;
        done = true;
        setClock(std::min(endsAt, facts.seconds));
    }
};

ofVideoPlayer::ofVideoPlayer() = default;
ofVideoPlayer::~ofVideoPlayer() = default;
// Moving passes on the pointer alone; the State stays at its address, so the running decoder's
// pointer remains good.
ofVideoPlayer::ofVideoPlayer(ofVideoPlayer&& other) noexcept = default;
ofVideoPlayer& ofVideoPlayer::operator=(ofVideoPlayer&& other) noexcept = default;

bool ofVideoPlayer::load(const std::string& path) {
    // The previous video is closed first, so a failed load leaves the player empty.
    close();
    std::string why;
    auto reader = sparkfield::platformOpenVideo({path, false, 0, 0, OF_MAX_IMAGE_SIDE}, why);
    sparkfield::VideoFrame first;
    // An error text from the reader is kept; this wording is used only when next() fails without
    // giving a reason.
    if (reader && !reader->next(first, why) && why.empty()) why = "it holds no frame";
    if (!reader || !why.empty()) {
        ofLogf(OF_ERROR, "ofVideoPlayer::load: %s cannot be played: %s", path.c_str(), why.c_str());
        return false;
    }
    auto loaded = std::make_unique<State>();
    loaded->path = path;
    loaded->facts = reader->facts();
    // Done before the thread starts, while the reader is still used from one thread.
    loaded->sound = reader->decodeSound();
    loaded->reader = std::move(reader);
    loaded->show(first);
    loaded->frameNew = false;
    loaded->decoder = std::thread([state = loaded.get()] { state->decode(); });
    state = std::move(loaded);
    return true;
}

void ofVideoPlayer::close() { state.reset(); }

bool ofVideoPlayer::isLoaded() const { return state != nullptr; }

// Does nothing while playing is set, even if paused: setPaused(false) is what resumes. After the
// end it starts again from 0.
void ofVideoPlayer::play() {
    if (!state || state->playing) return;
    if (state->done) state->seek(0);
    state->playing = true;
    state->paused = false;
    // Restarts the wall time from the same position, so the time spent stopped is not counted as
    // played.
    state->setClock(state->clockBase);
    state->startSound();
}

void ofVideoPlayer::stop() {
    if (!state) return;
    sparkfield::mixerStop(state->soundId);
    state->playing = false;
    state->paused = false;
    state->seek(0);
}

void ofVideoPlayer::setPaused(bool paused) {
    if (!state || state->paused == paused) return;
    // Must come before the flag changes. On pausing it stores the time reached; on resuming it
    // keeps that time and restarts the count, leaving the pause out.
    state->setClock(state->videoTime());
    state->paused = paused;
    sparkfield::mixerPause(state->soundId, paused);
}

bool ofVideoPlayer::isPlaying() const { return state && state->playing; }
bool ofVideoPlayer::isPaused() const { return state && state->paused; }
bool ofVideoPlayer::getIsMovieDone() const { return state && state->done; }

void ofVideoPlayer::setLoop(bool loop) {
    if (!state) return;
    state->voice.loop = loop;
    sparkfield::mixerSettle(state->soundId, state->voice);
}

void ofVideoPlayer::setSpeed(float speed) {
    if (!state) return;
    if (std::isnan(speed)) {
        ofLogText(OF_ERROR, "ofVideoPlayer::setSpeed: the speed is no number; it stays as it is");
        return;
    }
    // Banks the time reached at the old speed. Otherwise going from 1 to 2 after 10 s would
    // rescale those seconds and jump to 20.
    state->setClock(state->videoTime());
    state->voice.speed = std::clamp(speed, 0.1f, 10.0f);
    sparkfield::mixerSettle(state->soundId, state->voice);
}

float ofVideoPlayer::getSpeed() const { return state ? static_cast<float>(state->voice.speed) : 1; }

void ofVideoPlayer::setVolume(float volume) {
    if (!state || std::isnan(volume)) return;
    state->voice.volume = std::clamp(volume, 0.0f, 1.0f);
    sparkfield::mixerSettle(state->soundId, state->voice);
}

void ofVideoPlayer::setPosition(float fraction) {
    if (!state || std::isnan(fraction)) return;
    state->seek(std::clamp(static_cast<double>(fraction), 0.0, 1.0) * state->facts.seconds);
}

float ofVideoPlayer::getPosition() const {
    if (!state || state->facts.seconds <= 0) return 0;
    return static_cast<float>(std::clamp(state->videoTime() / state->facts.seconds, 0.0, 1.0));
}

float ofVideoPlayer::getDuration() const { return state ? static_cast<float>(state->facts.seconds) : 0; }

int ofVideoPlayer::getTotalNumFrames() const { return state ? static_cast<int>(state->facts.frames) : 0; }

int ofVideoPlayer::getCurrentFrame() const {
    if (!state) return 0;
    // Rounds because the product may fall just under a whole number; a frame at 2 s and 25 frames
    // a second is number 50.
    return static_cast<int>(std::lround(state->shownSeconds * state->facts.framesPerSecond));
}

void ofVideoPlayer::setFrame(int frame) {
    if (!state || state->facts.framesPerSecond <= 0) return;
    // With a frame count of 0 this is 0, so every request goes to the start. Otherwise frame 50 at
    // 25 a second seeks to 2.0 s.
    const int last = std::max(0, getTotalNumFrames() - 1);
    state->seek(std::clamp(frame, 0, last) / state->facts.framesPerSecond);
}

float ofVideoPlayer::getFrameRate() const { return state ? static_cast<float>(state->facts.framesPerSecond) : 0; }

void ofVideoPlayer::update() {
    if (!state) return;
    State& s = *state;
    s.frameNew = std::exchange(s.firstFrameNew, false);
    const double time = s.videoTime();
    std::optional<sparkfield::VideoFrame> due;
    bool ranOut = false;
    double endsAt = 0;
    std::string why;
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        // Takes every frame already due and keeps the last: at 0.50 s, with 0.44, 0.48 and 0.52
        // queued, 0.48 is shown and 0.44 is recycled. Playback state is not checked, so a seek can
        // change the picture while paused or stopped.
        while (!s.seekAsked && !s.ready.empty() && s.ready.front().seconds <= time + sameTime) {
            if (due) s.spare.push_back(std::move(*due));
            due = std::move(s.ready.front());
            s.ready.pop_front();
        }
        const double frame = s.facts.framesPerSecond > 0 ? 1 / s.facts.framesPerSecond : 0;
        // The last frame keeps its full duration: one at 9.96 s at 25 frames a second ends at
        // 10.00 s, or later if the decoder read further.
        endsAt = std::max((due ? due->seconds : s.shownSeconds) + frame, s.endsAt);
        ranOut = s.playing && !s.seekAsked && s.ended && s.ready.empty() && time + sameTime >= endsAt;
        why = s.brokeOff;
    }
    // Room may have opened in the queue, so the decoder is woken to refill it.
    s.wake.notify_all();
    if (due) {
        // Copying and uploading happen outside the lock, so the decoder can go on meanwhile; it is
        // taken again just to return the buffer.
        s.show(*due);
        const std::lock_guard<std::mutex> hold(s.lock);
        s.spare.push_back(std::move(*due));
    }
    // Has to run after the lock is released, because looping calls seek(), which takes the same
    // non-recursive mutex.
    if (ranOut) s.reachedEnd(endsAt, why);
}

bool ofVideoPlayer::isFrameNew() const { return state && state->frameNew; }

void ofVideoPlayer::draw(float x, float y) const {
    if (state) state->image.draw(x, y);
}

void ofVideoPlayer::draw(float x, float y, float width, float height) const {
    if (state) state->image.draw(x, y, width, height);
}

const ofImage& ofVideoPlayer::getImage() const {
    // Gives callers a valid empty image when nothing is loaded. A reference to a loaded video's
    // image lasts only until close() or the next load().
    static const ofImage none;
    return state ? state->image : none;
}

int ofVideoPlayer::getWidth() const { return state ? state->facts.width : 0; }
int ofVideoPlayer::getHeight() const { return state ? state->facts.height : 0; }
