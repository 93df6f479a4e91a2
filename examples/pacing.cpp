// Frame pacing and full screen: a target frame rate the keys change, the measured rate, motion by elapsed time
// (the same speed at any rate), vertical sync, and F for full screen.
#include <sparkfield/sparkfield.h>

#include <cmath>

class PacingApp : public ofBaseApp {
public:
    void setup() override {
        ofSetBackground(10, 40, 30);
        ofSetTargetFrameRate(targetRate);
        ofSetVSync(true);
        ofRetitleWindow("pacing: 1-4 rate, F full screen");
    }

    void keyPressed(int key) override {
        if (key >= '1' && key <= '4') {
            targetRate = 15 * (key - '0');
            ofSetTargetFrameRate(targetRate);
        }
        if (key == 'f') ofFlipFullscreen();
    }

    void draw() override {
        ofSetColorHex(0xffffff);
        ofDrawText("target:", 20, 30);
        ofDrawText(ofIntText(targetRate).view(), 110, 30);
        ofDrawText("measured:", 20, 50);
        ofDrawText(ofRealText(ofMeasuredFrameRate(), 1).view(), 110, 50);
        ofDrawText("keys 1-4: 15, 30, 45, 60 fps   F: full screen", 20, 70);

        // One turn every four seconds, whatever the frame rate.
        const float turn = ofElapsedSeconds() / 4.0f * 6.2831853f;
        const float centreX = ofWindowWidth() / 2.0f, centreY = ofWindowHeight() / 2.0f + 30;
        ofSetColorHex(0x80ffc0);
        ofDrawCircle(centreX + 120 * std::cos(turn), centreY + 120 * std::sin(turn), 16);
        ofSetColorHex(0xffd040);
        ofDrawRect(centreX - 10, centreY - 10, 20, 20);
    }

private:
    int targetRate = 30;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new PacingApp);
}
