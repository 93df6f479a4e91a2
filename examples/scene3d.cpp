// A scene of 3-D: a turning box, a shiny sphere, a cone and a floor, lit by the sun (a directional light), under a
// camera that orbits with the mouse (drag to turn, right-drag or Shift-drag to move, the wheel to come nearer,
// double-click to start again).
#include <sparkfield/sparkfield.h>

class SceneApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(30, 30, 40);
        camera.setDistance(900);
        camera.setOrientation(ofQuaternion::fromAxisAngle(-20, {1, 0, 0}));  // a little from above
        light.setDirectional();
        light.setDirection({0.5f, -1.0f, -0.6f});
        shiny.setDiffuseColor(ofColor(230, 90, 60));
        shiny.setSpecularColor(ofColor::white);
        shiny.setShininess(40);
    }

    void draw() override {
        ofEnableDepthTest();
        camera.begin();
        light.enable();
        ofSetColorRGBA(90, 140, 220, 255);
        ofPushTransform();
        ofTranslateBy(-220, 0, 0);
        ofRotateBy(ofElapsedSeconds() * 30.0f, 0, 1, 0);
        ofDrawBox({0, 0, 0}, 160);
        ofPopTransform();
        shiny.begin();
        ofDrawSphere({220, 0, 0}, 110);
        shiny.end();
        ofSetColorRGBA(120, 200, 120, 255);
        ofDrawCone({0, 60, -150}, 70, 140);
        ofSetColorRGBA(200, 200, 200, 255);
        ofPushTransform();
        ofRotateBy(-90, 1, 0, 0);  // the plane's face up
        ofDrawPlane({0, 0, -120}, 1000, 1000);
        ofPopTransform();
        light.disable();
        camera.end();
        ofDisableDepthTest();
        ofSetColorHex(0xffffff);
        ofDrawText("drag to turn, right-drag to move, the wheel to come nearer, double-click to start again", 10, 20);
    }

private:
    ofEasyCam camera;
    ofLight light;
    ofMaterial shiny;
};

int main() {
    ofSetRenderer(OF_RENDERER_PROGRAMMABLE);  // each pixel lit (OpenGL 1.1's renderer lights each vertex)
    ofSetupWindow(1024, 768, OF_MODE_WINDOW);
    ofStartApp(new SceneApp);
}
