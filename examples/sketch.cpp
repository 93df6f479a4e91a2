// A generative sketch: on the left a field of tiles whose hue and brightness come from smooth noise (the same on
// every machine and in the browser), on the right strokes that turn with noise moving through time, in translucent
// colours of the hue wheel; S saves the frame.
#include <sparkfield/sparkfield.h>

class SketchApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor::black);
    }

    void draw() override {
        ofPushStyle();
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 8; ++column) {
                const float n = ofNoise(column * 0.3f, row * 0.3f);
                ofSetColorRGBA(ofColor::fromHsb(180 + 120 * n, 0.7f, 0.25f + 0.6f * n));
                ofDrawRect(ofRectangle(column * 40.0f, row * 40.0f, 38, 38));
            }

        const float time = ofElapsedMillis() / 4000.0f;
        ofEnableBlending();
        ofSetLineWidth(2);
        for (float y = 20; y < ofWindowHeight(); y += 20)
            for (float x = 340; x < ofWindowWidth(); x += 20) {
                const float turn = ofSignedNoise(x * 0.006f, y * 0.006f, time) * 360;
                const ofxVec2f tip = ofxVec2f(x, y) + ofxVec2f(14, 0).rotated(turn);
                ofSetColorRGBA(ofColor::fromHsb(ofWrap(turn, 0, 360), 0.8f, 1, 170));
                ofDrawLine(x, y, tip.x, tip.y);
            }
        ofPopStyle();  // blending off and lines 1 pixel wide again
    }

    void keyPressed(int key) override {
        if ((key == 's' || key == 'S') && ofSaveScreen("sketch.png")) ofLogText(OF_WARNING, "saved sketch.png");
    }
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new SketchApp);
}
