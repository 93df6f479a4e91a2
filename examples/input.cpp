// Keys and mouse: the arrow keys move a square (named keys, no GLUT header), mouse buttons paint with their own
// colour, and the last key's code is shown.
#include <sparkfield/sparkfield.h>

// Input callbacks only change member state; draw then rebuilds the text, the dots and the square
// from it. Presses and drags both end in paint, which appends to three parallel arrays whose first
// dots entries are in use. The space key clears the painting by setting that count back to zero,
// leaving the arrays as they are.
class InputApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(16, 16, 16);
    }

    void keyPressed(int key) override {
        lastKey = key;
        if (key == OF_KEY_LEFT) squareX -= step;
        if (key == OF_KEY_RIGHT) squareX += step;
        if (key == OF_KEY_UP) squareY -= step;
        if (key == OF_KEY_DOWN) squareY += step;
        if (key == OF_KEY_F1) squareX = squareY = 200;
        if (key == ' ') dots = 0;
    }

    void mousePressed(int x, int y, int button) override { paint(x, y, button); }
    void mouseDragged(int x, int y, int button) override { paint(x, y, button); }

    void draw() override {
        ofSetColorHex(0xe0e0e0);
        ofDrawText("arrows: move   F1: back   buttons: paint   space: clear", 10, 20);
        ofDrawText("last key code:", 10, 40);
        ofDrawText(ofIntText(lastKey).view(), 130, 40);

        for (int i = 0; i < dots; ++i) {
            ofSetColorHex(buttonColours[dotButton[i]]);
            ofDrawCircle(dotX[i], dotY[i], 6);
        }
        // Drawn after the dots, so the square covers those beneath it.
        ofSetColorHex(0x40a0ff);
        ofDrawRect(squareX, squareY, 80, 80);
    }

private:
    void paint(int x, int y, int button) {
        // A full list drops new dots until space empties it. The button range keeps draw's index
        // into the three buttonColours valid: button 3 leaves no dot.
        if (dots == maxDots || button < 0 || button > 2) return;
        dotX[dots] = x;
        dotY[dots] = y;
        dotButton[dots] = button;
        ++dots;
    }

    static constexpr float step = 10;
    static constexpr int maxDots = 2000;
    static constexpr int buttonColours[3] = {0xff5050, 0x50ff50, 0xffff50};  // left, middle, right
    float squareX = 280, squareY = 200;
    int lastKey = 0;
    int dots = 0;
    // Not initialised: draw reads only indices below dots, which paint has already filled.
    float dotX[maxDots], dotY[maxDots];
    int dotButton[maxDots];
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new InputApp);
}
