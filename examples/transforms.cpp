// Transforms and blending: squares placed with pushed and popped transforms (and OpenGL's own rotation, which a
// program may call directly), and translucent circles blended over each other.
#include <GL/gl.h>
#include <sparkfield/sparkfield.h>

class TransformsApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(0, 0, 0);
    }

    void update() override { angle += 1.5f; }

    void draw() override {
        // A ring of squares: each is drawn around its own origin, moved into place and turned.
        for (int i = 0; i < 8; ++i) {
            ofPushTransform();
            ofTranslateBy(160, 240, 0);
            glRotatef(angle + i * 45.0f, 0, 0, 1);
            ofTranslateBy(90, 0, 0);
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
