// Trails: three dots circle the middle, drawn into an offscreen target that is never cleared but faded a little
// each frame by a translucent rectangle, so that each dot leaves a trail; the target is then drawn onto the window,
// and again at a quarter of its size in the corner. S saves the target as trails.png.
#include <sparkfield/sparkfield.h>

#include <cmath>

class TrailsApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor(20, 20, 30));
        trails.allocate(640, 480);
        trails.clear(ofColor(0, 0, 0, 255));
    }

    void update() override { angle += 2.0f; }

    void draw() override {
        trails.begin();
        ofEnableBlending();
        ofSetColorRGBA(ofColor(0, 0, 0, 20));  // fades what is there by a twelfth each frame
        ofDrawRect(0, 0, 640, 480);
        const ofColor colours[] = {ofColor::orange, ofColor::cyan, ofColor::magenta};
        for (int k = 0; k < 3; ++k) {
            const ofxVec2f place = ofxVec2f(320, 240) + ofxVec2f(150.0f - 40 * k, 0).rotated(angle * (k + 1));
            ofSetColorRGBA(colours[k]);
            ofDrawCircle(place.x, place.y, 12);
        }
        ofDisableBlending();
        trails.end();

        ofSetColorRGBA(ofColor::white);
        trails.draw(0, 0);
        ofSetColorRGBA(ofColor::grey);
        ofDrawRect(478, 358, 164, 124);  // a frame for the small copy
        ofSetColorRGBA(ofColor::white);
        trails.draw(480, 360, 160, 120);
    }

    void keyPressed(int key) override {
        if ((key == 's' || key == 'S') && trails.save("trails.png")) ofLogText(OF_WARNING, "saved trails.png");
    }

private:
    ofFbo trails;
    float angle = 0;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new TrailsApp);
}
