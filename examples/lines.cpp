// Lines and shapes beyond rectangles and circles: lines of several widths, triangles, ellipses, and shapes made of
// points, open or closed, filled or outlined.
#include <sparkfield/sparkfield.h>

#include <cmath>

class LinesApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(16, 24, 32);
        // A five-pointed star: ten points, out and in by turns.
        for (int k = 0; k < 10; ++k) {
            const float angle = -1.5707964f + k * 0.62831855f;
            const float radius = k % 2 ? 28.0f : 70.0f;
            star[k] = ofPoint(520 + radius * std::cos(angle), 120 + radius * std::sin(angle));
        }
        for (int k = 0; k < 8; ++k) wave[k] = ofPoint(40 + k * 80.0f, k % 2 ? 420.0f : 380.0f);
    }

    void draw() override {
        // Lines one, three and six pixels wide.
        ofSetColorHex(0xe0e0e0);
        for (int k = 0; k < 3; ++k) {
            ofSetLineWidth(k == 0 ? 1.0f : k * 3.0f);
            ofDrawLine(40, 60 + k * 40.0f, 240, 40 + k * 40.0f);
        }
        ofSetLineWidth(1);

        // A filled triangle and an outlined one.
        ofFillShapes();
        ofSetColorHex(0xe67e22);
        ofDrawTriangle(300, 180, 380, 40, 460, 180);
        ofOutlineShapes();
        ofSetColorHex(0xffffff);
        ofDrawTriangle(300, 330, 380, 190, 460, 330);

        // Ellipses: wide, tall, and one outlined.
        ofFillShapes();
        ofSetColorHex(0x3498db);
        ofDrawEllipse(110, 260, 140, 60);
        ofDrawEllipse(220, 260, 40, 100);
        ofOutlineShapes();
        ofSetColorHex(0x9b59b6);
        ofDrawEllipse(560, 260, 120, 80);

        // The star: filled as a fan around its first point would not be a star, so it is drawn as its outline.
        ofSetColorHex(0xf1c40f);
        ofSetLineWidth(2);
        ofDrawShape(star, 10);
        ofSetLineWidth(1);

        // An open line through points.
        ofSetColorHex(0x2ecc71);
        ofDrawShape(wave, 8, false);
    }

private:
    ofPoint star[10];
    ofPoint wave[8];
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new LinesApp);
}
