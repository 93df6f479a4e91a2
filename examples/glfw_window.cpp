// The GLFW window: the same kind of program, opened in a window it picks itself (the lines that differ are in main;
// the other examples take the layer's default window, the GLUT one). Sizes are framebuffer pixels, so on a screen
// with a content scale this draws the same.
#include <sparkfield/sparkfield.h>

class RingsApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(30, 30, 30);
    }

    void draw() override {
        // Rings around the pointer, from the outside in.
        for (int ring = 5; ring >= 1; --ring) {
            ofSetColorHex(ring % 2 ? 0xff6f3c : 0xffc93c);
            ofDrawCircle(mouseX, mouseY, ring * 20.0f);
        }
        // A frame along the window's edges: it follows the window's size in pixels.
        ofOutlineShapes();
        ofSetColorHex(0x3cb4ff);
        ofDrawRect(4, 4, ofWindowWidth() - 8, ofWindowHeight() - 8);
        ofFillShapes();

        ofSetColorHex(0xffffff);
        ofDrawText("GLFW window, framebuffer", 16, 30);
        ofDrawText(ofIntText(ofWindowWidth()).view(), 216, 30);
        ofDrawText("x", 248, 30);
        ofDrawText(ofIntText(ofWindowHeight()).view(), 264, 30);
    }
};

int main() {
    ofAppGlfwWindow window;  // instead of ofAppGlutWindow
    ofSetupWindow(&window, 640, 480, OF_MODE_WINDOW);
    ofStartApp(new RingsApp);
}
