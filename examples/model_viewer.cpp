// A model read from a file and orbited: the trefoil knot of the data folder (models/knot.obj, with its material in
// knot.mtl, made by scripts/make-example-model.cpp), scaled to fill the view, lit by the sun. Drag to turn it,
// the wheel to come nearer, double-click to start again; a model of your own: model_viewer path/to/it.obj (or .gltf,
// .glb).
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <string>

class ModelViewerApp : public ofBaseApp {
public:
    explicit ModelViewerApp(std::string path) : path(std::move(path)) {}

    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(20, 24, 32);
        if (!model.load(path)) return;
        const ofPoint size = model.getBoundsMax() - model.getBoundsMin();
        centre = (model.getBoundsMin() + model.getBoundsMax()) * 0.5f;
        scale = 500.0f / std::max({size.x, size.y, size.z, 1e-6f});
        sun.setDirectional();
        sun.setDirection({-0.4f, -0.6f, -1.0f});
    }

    void draw() override {
        ofEnableDepthTest();
        camera.begin();
        sun.enable();
        ofPushTransform();
        ofScaleBy(scale, scale, scale);
        ofTranslateBy(-centre.x, -centre.y, -centre.z);
        model.draw();
        ofPopTransform();
        sun.disable();
        camera.end();
        ofDisableDepthTest();
        ofSetColorHex(0xffffff);
        ofDrawText(path + ": " + ofIntToString(model.getNumMeshes()) + " meshes", 10, 20);
    }

private:
    std::string path;
    ofModel model;
    ofPoint centre;
    float scale = 1.0f;
    ofEasyCam camera;
    ofLight sun;
};

int main(int argc, char** argv) {
    ofSetRenderer(OF_RENDERER_PROGRAMMABLE);
    ofSetupWindow(800, 600, OF_MODE_WINDOW);
    ofStartApp(new ModelViewerApp(argc > 1 ? argv[1] : ofDataPath("models/knot.obj")));
}
