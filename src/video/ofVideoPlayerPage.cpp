// ofVideoPlayer in the page: the browser's own <video> element decodes and keeps the time; each update takes the
// picture it shows into the image. Its sound is the element's own.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "../core/ofLog.h"
#include "../platform/platformPageVideo.h"
#include "ofVideoPlayer.h"

namespace {

// Whether the file begins as WebM (Matroska), Ogg or MP4 do; false for a file that cannot be read.
bool looksLikeVideo(const std::string& path) {
    unsigned char head[12] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const std::size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    if (got < sizeof head) return false;
    const bool matroska = head[0] == 0x1a && head[1] == 0x45 && head[2] == 0xdf && head[3] == 0xa3;
    // The MP4 mark stands at bytes 4 to 7 because the first four hold the size of the box it
    // names; the other two kinds have their mark at byte 0.
    return matroska || !std::memcmp(head, "OggS", 4) || !std::memcmp(head + 4, "ftyp", 4);
}

}  // namespace

// What belongs to one loaded video. The player holds a State from a load() that succeeded until
// close(), so a null pointer means no video in the methods below.
struct ofVideoPlayer::State {
    std::string path;
    int video = -1;
    ofImage image;
    bool frameNew = false;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float speed = 1;
    bool failureSaid = false;

    // Gives the page's video back on each way out: close(), a move assignment over it, or the
    // player's end.
    ~State() { sparkfield::pageVideoClose(video); }

    bool ready() {
        std::string why;
        const sparkfield::PageMedia state = sparkfield::pageVideoState(video, why);
        if (state == sparkfield::PageMedia::failed && !failureSaid) {
            failureSaid = true;
            ofLogf(OF_ERROR, "ofVideoPlayer: %s cannot be played: %s", path.c_str(), why.c_str());
        }
        return state == sparkfield::PageMedia::ready;
    }
};

// Defaulted here and not in the class because unique_ptr can delete a State only where that type
// is complete.
ofVideoPlayer::ofVideoPlayer() = default;
ofVideoPlayer::~ofVideoPlayer() = default;
ofVideoPlayer::ofVideoPlayer(ofVideoPlayer&& other) noexcept = default;
ofVideoPlayer& ofVideoPlayer::operator=(ofVideoPlayer&& other) noexcept = default;

// Closes the old video first, so a failed load leaves the player with none. True means the first
// bytes fit and the page gave a handle of 0 or more; whether the file decodes shows later, in
// ready().
bool ofVideoPlayer::load(const std::string& path) {
    close();
    const int video = looksLikeVideo(path) ? sparkfield::pageVideoOpen(path) : -1;
    if (video < 0) {
        ofLogf(OF_ERROR,
               "ofVideoPlayer::load: %s cannot be played: it is no video file the page plays (WebM, Ogg, MP4)",
               path.c_str());
        return false;
    }
    state = std::make_unique<State>();
    state->path = path;
    state->video = video;
    return true;
}

void ofVideoPlayer::close() { state.reset(); }
bool ofVideoPlayer::isLoaded() const { return state != nullptr; }

void ofVideoPlayer::play() {
    if (!state) return;
    if (getIsMovieDone()) sparkfield::pageVideoSeek(state->video, 0);
    state->playing = true;
    state->paused = false;
    sparkfield::pageVideoPlay(state->video, true);
}

void ofVideoPlayer::stop() {
    if (!state) return;
    state->playing = state->paused = false;
    sparkfield::pageVideoPlay(state->video, false);
    sparkfield::pageVideoSeek(state->video, 0);
}

void ofVideoPlayer::setPaused(bool paused) {
    if (!state || state->paused == paused) return;
    state->paused = paused;
    sparkfield::pageVideoPlay(state->video, state->playing && !paused);
}

// `playing` stays true when the video runs out, so the end is asked of the page here and not read
// from the flag.
bool ofVideoPlayer::isPlaying() const { return state && state->playing && !getIsMovieDone(); }
bool ofVideoPlayer::isPaused() const { return state && state->paused; }
bool ofVideoPlayer::getIsMovieDone() const { return state && !state->loop && sparkfield::pageVideoEnded(state->video); }

void ofVideoPlayer::setLoop(bool loop) {
    if (!state) return;
    state->loop = loop;
    sparkfield::pageVideoSetLoop(state->video, loop);
}

void ofVideoPlayer::setSpeed(float speed) {
    if (!state) return;
    // Tested before the clamp because fmax() passes over a NaN: it would give 0.1, the slowest
    // speed, instead of leaving the speed alone.
    if (std::isnan(speed)) {
        ofLogText(OF_ERROR, "ofVideoPlayer::setSpeed: the speed is no number; it stays as it is");
        return;
    }
    state->speed = std::fmin(std::fmax(speed, 0.1f), 10.0f);
    sparkfield::pageVideoSetSpeed(state->video, state->speed);
}

float ofVideoPlayer::getSpeed() const { return state ? state->speed : 1; }

void ofVideoPlayer::setVolume(float volume) {
    if (state && !std::isnan(volume))
        sparkfield::pageVideoSetVolume(state->video, std::fmin(std::fmax(volume, 0.0f), 1.0f));
}

void ofVideoPlayer::setPosition(float fraction) {
    if (!state || std::isnan(fraction)) return;
    sparkfield::pageVideoSeek(state->video, std::fmin(std::fmax(fraction, 0.0f), 1.0f) * getDuration());
}

float ofVideoPlayer::getPosition() const {
    const float duration = getDuration();
    // The duration is 0 without a video, so this one test guards both the division and the use of
    // `state`.
    return duration > 0 ? static_cast<float>(sparkfield::pageVideoTime(state->video) / duration) : 0;
}

float ofVideoPlayer::getDuration() const {
    return state ? static_cast<float>(sparkfield::pageVideoDuration(state->video)) : 0;
}

// Rounded, not cut: 10.01 seconds at 29.97 a second reckon to 299.9997, which counts as 300
// frames.
int ofVideoPlayer::getTotalNumFrames() const { return static_cast<int>(std::lround(getDuration() * getFrameRate())); }

int ofVideoPlayer::getCurrentFrame() const {
    if (!state) return 0;
    // The 1e-3 makes up for a time just short of a frame's start: 0.09999 s at 30 a second is
    // 2.9997, which would floor to 2 but gives 3.
    return static_cast<int>(std::floor(sparkfield::pageVideoTime(state->video) * getFrameRate() + 1e-3));
}

// Half a frame into the frame asked for: the browser shows the frame whose time span holds the time sought.
void ofVideoPlayer::setFrame(int frame) {
    const float rate = getFrameRate();
    if (!state || rate <= 0) return;
    const int last = std::max(0, getTotalNumFrames() - 1);
    // With 300 frames at 30 a second, frame 500 becomes 299 and seeks to 299.5 / 30, about 9.983
    // s, inside the last frame's span.
    sparkfield::pageVideoSeek(state->video, (std::min(std::max(frame, 0), last) + 0.5) / rate);
}

float ofVideoPlayer::getFrameRate() const {
    return state ? static_cast<float>(sparkfield::pageVideoFrameRate(state->video)) : 0;
}

void ofVideoPlayer::update() {
    if (!state) return;
    State& s = *state;
    // Cleared before the early returns, so an update that brings no picture reads as no new frame.
    s.frameNew = false;
    if (!s.ready()) return;
    const int width = sparkfield::pageVideoWidth(s.video), height = sparkfield::pageVideoHeight(s.video);
    if (width <= 0 || height <= 0) return;
    // The image must have the size passed to pageVideoTakeFrame() with its pixels; it is allocated
    // anew only at the first picture or a change of size.
    if (s.image.width() != width || s.image.height() != height) s.image.allocate(width, height);
    if (sparkfield::pageVideoTakeFrame(s.video, s.image.writablePixels(), width, height)) {
        s.image.update();
        s.frameNew = true;
    }
}

bool ofVideoPlayer::isFrameNew() const { return state && state->frameNew; }

// Until the browser has shown the first picture there is nothing to draw, and nothing to say about it.
void ofVideoPlayer::draw(float x, float y) const {
    if (state && state->image.width()) state->image.draw(x, y);
}

void ofVideoPlayer::draw(float x, float y, float width, float height) const {
    if (state && state->image.width()) state->image.draw(x, y, width, height);
}

const ofImage& ofVideoPlayer::getImage() const {
    // One empty image serves the calls without a video. A reference to a loaded video's image ends
    // with its State, at close() or the next load().
    static const ofImage none;
    return state ? state->image : none;
}

int ofVideoPlayer::getWidth() const { return state ? sparkfield::pageVideoWidth(state->video) : 0; }
int ofVideoPlayer::getHeight() const { return state ? sparkfield::pageVideoHeight(state->video) : 0; }
