// Objects listening to the core events: each object registers its own methods with Poco's delegates and takes
// them back when it goes away. The application itself draws nothing.
#include <sparkfield/sparkfield.h>

// A bar that grows with every update and starts again when full.
class GrowingBar {
public:
    explicit GrowingBar(float y) : y(y) {
        appEvents.updateEvent += Poco::delegate(this, &GrowingBar::grow);
        appEvents.drawEvent += Poco::delegate(this, &GrowingBar::draw);
    }
    ~GrowingBar() {
        appEvents.updateEvent -= Poco::delegate(this, &GrowingBar::grow);
        appEvents.drawEvent -= Poco::delegate(this, &GrowingBar::draw);
    }

private:
    void grow(const void*, ofEventArgs&) { length = length >= 600 ? 0 : length + 4; }
    void draw(const void*, ofEventArgs&) {
        ofSetColorHex(0xff8c00);
        ofDrawRect(20, y, 20 + length, 30);
    }
    float y;
    float length = 0;
};

// A ring that follows the pointer and fills while a button is held.
class PointerRing {
public:
    PointerRing() {
        appEvents.mouseMoveEvent += Poco::delegate(this, &PointerRing::moved);
        appEvents.mouseDragEvent += Poco::delegate(this, &PointerRing::moved);
        appEvents.mouseDownEvent += Poco::delegate(this, &PointerRing::pressed);
        appEvents.mouseUpEvent += Poco::delegate(this, &PointerRing::released);
        appEvents.drawEvent += Poco::delegate(this, &PointerRing::draw);
    }
    ~PointerRing() {
        appEvents.mouseMoveEvent -= Poco::delegate(this, &PointerRing::moved);
        appEvents.mouseDragEvent -= Poco::delegate(this, &PointerRing::moved);
        appEvents.mouseDownEvent -= Poco::delegate(this, &PointerRing::pressed);
        appEvents.mouseUpEvent -= Poco::delegate(this, &PointerRing::released);
        appEvents.drawEvent -= Poco::delegate(this, &PointerRing::draw);
    }

private:
    void moved(const void*, ofMouseEventArgs& mouse) {
        x = mouse.x;
        y = mouse.y;
    }
    void pressed(const void*, ofMouseEventArgs&) { held = true; }
    void released(const void*, ofMouseEventArgs&) { held = false; }
    void draw(const void*, ofEventArgs&) {
        ofSetColorHex(0x00ced1);
        if (held) {
            ofFillShapes();
        } else {
            ofOutlineShapes();
        }
        ofDrawCircle(x, y, 30);
        ofFillShapes();
    }
    float x = 320, y = 320;
    bool held = false;
};

// The core events also tell who is interested in the window's size and the program's end.
void logResize(ofResizeEventArgs& size) { ofLogf(OF_NOTICE, "window now %dx%d", size.width, size.height); }

int main() {
    ofSetLogThreshold(OF_NOTICE);
    appEvents.resizeEvent += Poco::delegate(logResize);
    GrowingBar top(60), bottom(120);
    PointerRing ring;

    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofSetTargetFrameRate(60);
    ofSetBackground(40, 0, 60);
    // No application of its own: the listeners do all the work.
    ofStartApp(nullptr);
}
