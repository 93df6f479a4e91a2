// TrueType text: a font file of the system's (DejaVu Sans, Debian's fonts-dejavu-core) at two sizes, text in
// UTF-8 with accents and symbols, measured to centre it, in colours, with a line feed.
#include <sparkfield/sparkfield.h>

class TrueTypeApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(245, 240, 230);
        const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        title.load(path, 48);
        body.load(path, 18);
    }

    void draw() override {
        const std::string heading = "Sparkfield";
        ofSetColorHex(0x2c3e50);
        title.drawString(heading, (ofWindowWidth() - title.stringWidth(heading)) / 2, 100);
        ofSetColorHex(0xc0392b);
        body.drawString("Déjà vu: naïve café, 10 €, 3 × 4 = 12, ±½°", 40, 180);
        ofSetColorHex(0x27ae60);
        body.drawString("A line feed starts a new line\none line height further down.", 40, 240);
        ofSetColorHex(0x7f8c8d);
        body.drawString("What the font lacks shows as its box: \xe4\xb8\x80 \xe4\xba\x8c", 40, 330);
    }

private:
    ofTrueTypeFont title, body;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new TrueTypeApp);
}
