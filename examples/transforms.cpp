// Transforms and blending: squares placed, turned and scaled with pushed and popped transforms, and translucent
// circles blended over each other.
#include <sparkfield/sparkfield.h>

class TransformsApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(0, 0, 0);
    }

    void update() override { angle += 1.5f; }

    void draw() override {
        // A ring of squares: each is drawn around its own origin, moved into place, turned, and pulsing in size.
        for (int i = 0; i < 8; ++i) {
            ofPushTransform();
            ofTranslateBy(160, 240, 0);
            ofRotateBy(angle + i * 45.0f);
            ofTranslateBy(90, 0, 0);
            ofScaleBy(1.0f + 0.2f * ofSignedNoise(angle * 0.02f + i), 1.0f + 0.2f * ofSignedNoise(angle * 0.02f + i));
            ofSetColorRGBA(80 + i * 20, 120, 255 - i * 20, 255);
            ofDrawRect(-15, -15, 30, 30);
            ofPopTransform();
        }

        // Three translucent circles: where they overlap their colours mix.
        ofEnableBlending();
        ofSetColorRGBA(255, 0, 0, 128);
        ofDrawCircle(440, 200, 90);
        ofSetColorRGBA(0, 255, 0, 128);
        ofDrawCircle(520, 320, 90);
        ofSetColorRGBA(0, 0, 255, 128);
        ofDrawCircle(400, 330, 90);
        ofDisableBlending();
    }

private:
    float angle = 0;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new TransformsApp);
}
