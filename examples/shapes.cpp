// Shapes and colours: a background, filled and outlined rectangles and circles, colours by components and by hex.
#include <sparkfield/sparkfield.h>

class ShapesApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(24, 32, 48);
    }

    void draw() override {
        // Filled shapes in three colours.
        ofFillShapes();
        ofSetColorRGBA(230, 60, 60, 255);
        ofDrawRect(40, 40, 160, 120);
        ofSetColorHex(0x3cb371);
        ofDrawCircle(320, 100, 60);
        ofSetColorHex(0xf0c040);
        ofDrawRect(440, 40, 160, 120);

        // The same shapes as outlines.
        ofOutlineShapes();
        ofSetColorHex(0xffffff);
        ofDrawRect(40, 220, 160, 120);
        ofDrawCircle(320, 280, 60);
        ofDrawRect(440, 220, 160, 120);

        // A row of circles from dark to light.
        ofFillShapes();
        for (int i = 0; i < 8; ++i) {
            const int grey = 40 + i * 30;
            ofSetColorRGBA(grey, grey, grey, 255);
            ofDrawCircle(60 + i * 74, 420, 24);
        }
    }
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new ShapesApp);
}
