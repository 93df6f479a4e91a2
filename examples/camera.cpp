// A camera mirrored and pixelated: the newest picture of /dev/video0 (or of the source named on the command line,
// a video file standing in for a camera; in the browser the camera the page asks you for) drawn as a mosaic of
// blocks, each the colour at its centre, flipped left to right as a mirror is. Without a camera the window says so.
#include <sparkfield/sparkfield.h>

#include <algorithm>

class CameraApp : public ofBaseApp {
public:
    explicit CameraApp(const char* source) {
        if (source) camera.setDevicePath(source);
    }

    void setup() override {
        ofSetTargetFrameRate(30);
        ofSetBackground(16, 16, 20);
        camera.setup(640, 480);
    }

    void update() override { camera.update(); }

    void draw() override {
        const ofImage& picture = camera.getImage();
        if (!camera.isInitialized() || picture.width() == 0) {
            ofSetColorRGBA(ofColor(220, 220, 220));
            ofDrawText(camera.isInitialized() ? "waiting for the camera" : "no camera to show (the log says why)", 20,
                       30);
            return;
        }
        const float block = 16, scale = ofWindowWidth() / static_cast<float>(picture.width());
        ofFillShapes();
        for (float y = 0; y < picture.height(); y += block / scale)
            for (float x = 0; x < picture.width(); x += block / scale) {
                const float sampleX = std::min(x + block / scale / 2, picture.width() - 1.0f);
                const float sampleY = std::min(y + block / scale / 2, picture.height() - 1.0f);
                ofSetColorRGBA(picture.getColor(static_cast<int>(sampleX), static_cast<int>(sampleY)));
                ofDrawRect(ofWindowWidth() - (x * scale) - block, y * scale, block - 1, block - 1);
            }
    }

private:
    ofVideoGrabber camera;
};

int main(int argc, char** argv) {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new CameraApp(argc > 1 ? argv[1] : nullptr));
}
