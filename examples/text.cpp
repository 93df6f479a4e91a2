// Text: the built-in 8x13 font, several lines from one string, numbers as text, and text that follows the mouse.
#include <sparkfield/sparkfield.h>

#include <string>

class TextApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(250, 250, 240);
    }

    void draw() override {
        ofSetColorHex(0x202020);
        ofDrawText("Sparkfield " SPARKFIELD_VERSION_STRING ": text in the built-in 8x13 font", 20, 30);

        // A line feed starts the next line 13.6 pixels lower.
        ofSetColorHex(0x2060c0);
        ofDrawText("One string,\nthree lines,\nno allocation per frame.", 20, 70);

        // Numbers become text without allocating, and without the locale's decimal comma.
        ofSetColorHex(0xc03020);
        ofDrawText("seconds:", 20, 140);
        ofDrawText(ofRealText(ofElapsedSeconds(), 2).view(), 100, 140);
        ofDrawText("frame:", 20, 160);
        ofDrawText(ofIntText(ofFrameCount()).view(), 100, 160);

        // Text drawn where the pointer is; its visible part shows even at the window's edges.
        ofSetColorHex(0x008040);
        ofDrawText("<- the pointer", mouseX, mouseY);

        // A banner: text on a filled rectangle.
        ofSetColorHex(0x303080);
        ofDrawRect(0, 400, 640, 40);
        ofSetColorHex(0xffffff);
        ofDrawText("Press Escape to quit.", 20, 425);
    }
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new TextApp);
}
