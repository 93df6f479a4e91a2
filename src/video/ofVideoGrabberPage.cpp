// ofVideoGrabber in the page: the camera through getUserMedia, which asks the user; its pictures shown by a <video>
// element and taken from it at each update. Until the user answers, and after a refusal, there is no picture.
#include <string>

#include "../core/ofLog.h"
#include "../platform/platformPageVideo.h"
#include "ofVideoGrabber.h"

struct ofVideoGrabber::State {
    int video = -1;
    ofImage image;
    bool frameNew = false;

    ~State() { sparkfield::pageVideoClose(video); }
};

ofVideoGrabber::ofVideoGrabber() = default;
ofVideoGrabber::~ofVideoGrabber() = default;

// The page has one camera to ask for: the browser (or the user) picks it.
void ofVideoGrabber::setDeviceID(int) {}
void ofVideoGrabber::setDevicePath(const std::string& path) { device = path; }

bool ofVideoGrabber::setup(int width, int height) {
    close();
    if (width <= 0 || height <= 0) {
        ofLogf(OF_ERROR, "ofVideoGrabber::setup: %dx%d pictures are none; the camera stays closed", width, height);
        return false;
    }
    state = std::make_unique<State>();
    state->video = sparkfield::pageCameraOpen(width, height);
    return true;
}

void ofVideoGrabber::close() { state.reset(); }
bool ofVideoGrabber::isInitialized() const { return state != nullptr; }

void ofVideoGrabber::update() {
    if (!state) return;
    state->frameNew = false;
    std::string why;
    switch (sparkfield::pageVideoState(state->video, why)) {
        case sparkfield::PageMedia::refused:
            ofLogText(OF_ERROR, "ofVideoGrabber: the page was not allowed the camera");
            close();
            return;
        case sparkfield::PageMedia::absent:
            ofLogText(OF_ERROR, "ofVideoGrabber: the browser has no camera for the page");
            close();
            return;
        case sparkfield::PageMedia::failed:
            ofLogf(OF_ERROR, "ofVideoGrabber: the camera's pictures cannot be shown: %s", why.c_str());
            close();
            return;
        case sparkfield::PageMedia::waiting:
            return;
        case sparkfield::PageMedia::ready:
            break;
    }
    const int width = sparkfield::pageVideoWidth(state->video), height = sparkfield::pageVideoHeight(state->video);
    if (width <= 0 || height <= 0) return;
    ofImage& image = state->image;
    if (image.width() != width || image.height() != height) image.allocate(width, height);
    if (sparkfield::pageVideoTakeFrame(state->video, image.writablePixels(), width, height)) {
        image.update();
        state->frameNew = true;
    }
}

bool ofVideoGrabber::isFrameNew() const { return state && state->frameNew; }

// Until the camera's first picture there is nothing to draw, and nothing to say about it.
void ofVideoGrabber::draw(float x, float y) const {
    if (state && state->image.width()) state->image.draw(x, y);
}

void ofVideoGrabber::draw(float x, float y, float width, float height) const {
    if (state && state->image.width()) state->image.draw(x, y, width, height);
}

const ofImage& ofVideoGrabber::getImage() const {
    static const ofImage none;
    return state ? state->image : none;
}

int ofVideoGrabber::getWidth() const { return state ? state->image.width() : 0; }
int ofVideoGrabber::getHeight() const { return state ? state->image.height() : 0; }
