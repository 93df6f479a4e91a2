// Held keys and the wheel: a ball that the arrow keys move while they are held (faster with Shift), and that the
// wheel makes bigger or smaller. The program keeps no table of its own: it asks what is held each frame.
#include <sparkfield/sparkfield.h>

#include <algorithm>

class HeldKeysApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(20, 20, 28);
    }

    void update() override {
        const float step = ofKeyIsDown(OF_KEY_SHIFT) ? 8.0f : 3.0f;
        if (ofKeyIsDown(OF_KEY_LEFT)) x -= step;
        if (ofKeyIsDown(OF_KEY_RIGHT)) x += step;
        if (ofKeyIsDown(OF_KEY_UP)) y -= step;
        if (ofKeyIsDown(OF_KEY_DOWN)) y += step;
        x = std::clamp(x, 0.0f, static_cast<float>(ofWindowWidth()));
        y = std::clamp(y, 0.0f, static_cast<float>(ofWindowHeight()));
    }

    // One step of the wheel, up or down, is a tenth bigger or smaller.
    void mouseScrolled(float, float dy) override { radius = std::clamp(radius * (1.0f + 0.1f * dy), 5.0f, 200.0f); }

    void draw() override {
        ofSetColorHex(ofMouseButtonIsDown(0) ? 0xff6040 : 0x40c0ff);
        ofDrawCircle(x, y, radius);
        ofSetColorHex(0xc0c0c0);
        ofDrawText("arrows move it (Shift: faster), the wheel sizes it, a button colours it", 10, 20);
    }

private:
    float x = 320, y = 240, radius = 40;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new HeldKeysApp);
}
