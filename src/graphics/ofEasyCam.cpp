#include "ofEasyCam.h"

#include <Poco/Delegate.h>

#include <cmath>
#include <cstdlib>

#include "../core/ofCurrentWindow.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"
#include "../utils/ofElapsedTime.h"

namespace {

// Two presses of the left button this close in time and place are a double click.
constexpr int doubleClickMillis = 400, doubleClickPixels = 4;
// A drag across the view's height turns the camera half round; a wheel step brings it a tenth nearer.
constexpr float degreesPerHeight = 180.0f, nearerPerStep = 0.9f;

}  // namespace

ofEasyCam::ofEasyCam() {
    appEvents.mouseDownEvent += Poco::delegate(this, &ofEasyCam::pressed);
    appEvents.mouseDragEvent += Poco::delegate(this, &ofEasyCam::dragged);
    appEvents.mouseUpEvent += Poco::delegate(this, &ofEasyCam::released);
    appEvents.mouseScrollEvent += Poco::delegate(this, &ofEasyCam::scrolled);
    place();
}

ofEasyCam::~ofEasyCam() {
    appEvents.mouseDownEvent -= Poco::delegate(this, &ofEasyCam::pressed);
    appEvents.mouseDragEvent -= Poco::delegate(this, &ofEasyCam::dragged);
    appEvents.mouseUpEvent -= Poco::delegate(this, &ofEasyCam::released);
    appEvents.mouseScrollEvent -= Poco::delegate(this, &ofEasyCam::scrolled);
}

void ofEasyCam::setTarget(const ofPoint& where) {
    if (!std::isfinite(where.x) || !std::isfinite(where.y) || !std::isfinite(where.z)) {
        ofLogf(OF_ERROR, "ofEasyCam::setTarget: (%g, %g, %g) is no place; the target stays where it is", where.x,
               where.y, where.z);
        return;
    }
    target = where;
    place();
}

void ofEasyCam::setDistance(float away) {
    if (!(away >= 0.0f) || !std::isfinite(away)) {
        ofLogf(OF_ERROR, "ofEasyCam::setDistance: %g is no distance (above 0); it stays %g", away, getDistance());
        return;
    }
    distance = away;
    place();
}

float ofEasyCam::getDistance() const {
    if (distance > 0.0f) return distance;
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    return fillingDistance(height);
}

void ofEasyCam::reset() {
    distance = 0.0f;
    setOrientation(ofQuaternion());
    place();
}

void ofEasyCam::begin() {
    place();
    ofCamera::begin();
}

void ofEasyCam::disableMouseInput() {
    input = false;
    drag = Drag::none;
}

void ofEasyCam::place() { setPosition(target + getOrientation().rotated(ofPoint(0.0f, 0.0f, getDistance()))); }

void ofEasyCam::pressed(ofMouseEventArgs& mouse) {
    if (!input) return;
    if (mouse.button == 0) {
        const int now = ofElapsedMillis();
        if (now - lastClickMillis <= doubleClickMillis && std::abs(mouse.x - lastClickX) <= doubleClickPixels &&
            std::abs(mouse.y - lastClickY) <= doubleClickPixels) {
            reset();
            lastClickMillis = -1000;
            drag = Drag::none;
            return;
        }
        lastClickMillis = now;
        lastClickX = mouse.x;
        lastClickY = mouse.y;
    }
    const bool moving = mouse.button == 2 || (mouse.button == 0 && (ofKeyIsDown(OF_KEY_SHIFT)));
    drag = moving ? Drag::move : mouse.button == 0 ? Drag::turn : Drag::none;
    lastX = mouse.x;
    lastY = mouse.y;
}

void ofEasyCam::dragged(ofMouseEventArgs& mouse) {
    if (!input || drag == Drag::none) return;
    const float dx = static_cast<float>(mouse.x - lastX), dy = static_cast<float>(mouse.y - lastY);
    lastX = mouse.x;
    lastY = mouse.y;
    float width = 0.0f, height = 0.0f;
    surfaceSize(width, height);
    const ofQuaternion orientation = getOrientation();
    if (drag == Drag::turn) {
        // Across about the world's up, up and down about the camera's own side: the scene follows the pointer.
        const float degreesPerPixel = degreesPerHeight / height;
        const ofQuaternion across = ofQuaternion::fromAxisAngle(-dx * degreesPerPixel, ofPoint(0.0f, 1.0f, 0.0f));
        const ofQuaternion upAndDown = ofQuaternion::fromAxisAngle(-dy * degreesPerPixel, ofPoint(1.0f, 0.0f, 0.0f));
        setOrientation(across * orientation * upAndDown);
    } else {
        // The target's plane moves with the pointer: the view's height there spans the window's.
        const float worldPerPixel =
            2.0f * getDistance() * static_cast<float>(std::tan(getFov() * 0.5 * M_PI / 180.0)) / height;
        const ofPoint side = orientation.rotated(ofPoint(1.0f, 0.0f, 0.0f));
        const ofPoint up = orientation.rotated(ofPoint(0.0f, 1.0f, 0.0f));
        target += (side * -dx + up * dy) * worldPerPixel;
    }
    place();
}

void ofEasyCam::released(ofMouseEventArgs&) { drag = Drag::none; }

void ofEasyCam::scrolled(ofScrollEventArgs& scroll) {
    if (!input || scroll.dy == 0.0f) return;
    distance = getDistance() * std::pow(nearerPerStep, scroll.dy);
    place();
}
