/*
 * Reads pictures from a device or file on a background thread and hands the latest one to the
 * frame loop. setup() opens the source, sizes the image and starts the thread; update() copies a
 * fresh picture into the image, which the drawing and size methods then use. The two threads meet
 * in State under one mutex, and dropping the State stops and joins the thread.
 */
#include "ofVideoGrabber.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "../core/ofLog.h"
#include "../platform/platformVideo.h"

// The reading thread puts each picture in `newest` (the one before it, if not taken yet, is passed over); the frame
// loop's thread takes it. Under `lock`: `newest`, `fresh`, `ended`, `quit`.
struct ofVideoGrabber::State {
    std::string device;
    std::unique_ptr<sparkfield::VideoReader> reader;
    bool paced = false;  // a stand-in read at its pictures' times, as a camera would send them

    std::mutex lock;
    std::condition_variable wake;
    sparkfield::VideoFrame newest;
    bool fresh = false;
    bool ended = false;
    // Written together with `ended` under `lock`; update() adds it to the warning when it is not
    // empty.
    std::string why;
    bool quit = false;
    std::thread reading;

    ofImage image;
    bool frameNew = false;
    bool endSaid = false;

    // The thread works through a raw pointer to this State, so it has to be joined before the
    // members go. The notification cuts a paced wait short; a call to next() already running has
    // to return first.
    ~State() {
        {
            const std::lock_guard<std::mutex> hold(lock);
            quit = true;
        }
        wake.notify_all();
        if (reading.joinable()) reading.join();
    }

    void read() {
        const auto started = std::chrono::steady_clock::now();
        sparkfield::VideoFrame frame;
        for (;;) {
            std::string broke;
            // Runs without the lock, so update() is not held up while a picture is being read.
            const bool got = reader->next(frame, broke);
            std::unique_lock<std::mutex> hold(lock);
            if (!got) {
                ended = true;
                why = broke;
                return;
            }
            // The wait releases the lock and returns true only on quit. A picture stamped 0.5 s is
            // published no sooner than half a second after the thread began; one already late goes
            // through at once.
            if (paced &&
                wake.wait_until(hold, started + std::chrono::duration<double>(frame.seconds), [&] { return quit; }))
                return;
            if (quit) return;
            // Swapping hands the previous picture's buffer back to the reader instead of copying
            // pixels under the lock.
            std::swap(newest, frame);
            fresh = true;
        }
    }
};

ofVideoGrabber::ofVideoGrabber() = default;
ofVideoGrabber::~ofVideoGrabber() = default;

// Takes effect at the next setup(); a camera already open is left alone. A negative id counts as
// 0.
void ofVideoGrabber::setDeviceID(int id) { device = "/dev/video" + std::to_string(id < 0 ? 0 : id); }

void ofVideoGrabber::setDevicePath(const std::string& path) { device = path; }

bool ofVideoGrabber::setup(int width, int height) {
    close();
    if (width <= 0 || height <= 0) {
        ofLogf(OF_ERROR, "ofVideoGrabber::setup: %dx%d pictures are none; the camera stays closed", width, height);
        return false;
    }
    std::string why;
    auto reader = sparkfield::platformOpenVideo({device, true, width, height, OF_MAX_IMAGE_SIDE}, why);
    if (!reader) {
        ofLogf(OF_ERROR, "ofVideoGrabber::setup: %s cannot be opened: %s", device.c_str(), why.c_str());
        return false;
    }
    auto opened = std::make_unique<State>();
    opened->device = device;
    opened->paced = device.rfind("/dev/", 0) != 0;
    opened->reader = std::move(reader);
    opened->image.allocate(opened->reader->facts().width, opened->reader->facts().height);
    // Started last, once the reader and image are in place. The captured pointer stays valid when
    // `opened` moves into `state`, because only the ownership moves, not the State itself.
    opened->reading = std::thread([grabbing = opened.get()] { grabbing->read(); });
    state = std::move(opened);
    return true;
}

void ofVideoGrabber::close() { state.reset(); }

bool ofVideoGrabber::isInitialized() const { return state != nullptr; }

void ofVideoGrabber::update() {
    if (!state) return;
    State& s = *state;
    s.frameNew = false;
    const std::lock_guard<std::mutex> hold(s.lock);
    // A fresh picture goes before the end message, so the last one sent is still shown and the
    // warning waits for a later update().
    if (s.fresh) {
        s.fresh = false;
        std::memcpy(s.image.writablePixels(), s.newest.rgba.data(), s.newest.rgba.size());
        s.image.update();
        s.frameNew = true;
    } else if (s.ended && !s.endSaid) {
        s.endSaid = true;
        ofLogf(OF_WARNING, "ofVideoGrabber: %s sends no more pictures%s%s; the last one stays", s.device.c_str(),
               s.why.empty() ? "" : ": ", s.why.c_str());
    }
}

bool ofVideoGrabber::isFrameNew() const { return state && state->frameNew; }

void ofVideoGrabber::draw(float x, float y) const {
    if (state) state->image.draw(x, y);
}

void ofVideoGrabber::draw(float x, float y, float width, float height) const {
    if (state) state->image.draw(x, y, width, height);
}

const ofImage& ofVideoGrabber::getImage() const {
    static const ofImage none;
    return state ? state->image : none;
}

int ofVideoGrabber::getWidth() const { return state ? state->image.width() : 0; }
int ofVideoGrabber::getHeight() const { return state ? state->image.height() : 0; }
