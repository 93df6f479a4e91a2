// Images and saved frames: a pattern drawn once is grabbed from the screen into an image, goes through a PNG file
// and back, and every frame then draws it at its own size, stretched and tinted; S saves the frame as a PNG file.
#include <sparkfield/sparkfield.h>

#include <filesystem>

class ImagesApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(30, 30, 30);
    }

    void draw() override {
        if (ofFrameCount() == 0) {
            // The first frame draws a 64 x 64 pattern and keeps it.
            drawPattern();
            ofImage grabbed;
            grabbed.grabScreen(0, 0, 64, 64);
            const std::string file = (std::filesystem::temp_directory_path() / "sparkfield-pattern.png").string();
            if (grabbed.save(file)) pattern.load(file);
            std::filesystem::remove(file);
            return;
        }
        ofSetColorHex(0xffffff);
        pattern.draw(40, 60);             // as it is
        pattern.draw(140, 60, 192, 192);  // stretched three times
        ofSetColorHex(0x60a0ff);
        pattern.draw(372, 60, 192, 96);  // tinted blue, squeezed
        ofSetColorHex(0xffffff);
        ofDrawText("S saves this frame as frame.png", 40, 300);
    }

    void keyPressed(int key) override {
        if (key != 's' && key != 'S') return;
        if (ofSaveScreen("frame.png")) ofLogText(OF_WARNING, "saved frame.png");
    }

private:
    static void drawPattern() {
        ofFillShapes();
        ofSetColorHex(0xe74c3c);
        ofDrawRect(0, 0, 32, 32);
        ofSetColorHex(0x2ecc71);
        ofDrawRect(32, 0, 32, 32);
        ofSetColorHex(0x3498db);
        ofDrawRect(0, 32, 32, 32);
        ofSetColorHex(0xf1c40f);
        ofDrawCircle(48, 48, 14);
    }

    ofImage pattern;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new ImagesApp);
}
