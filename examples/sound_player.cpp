// Sound player: four sounds, one in each format the players read, in four pads across the window. A click plays
// the pad's sound, panned to where the click is across the window (left edge: left only; right edge: right only)
// and pitched by its height (the top an octave up, the bottom an octave down); plays overlap. Space stops them all.
// The sounds are in bin/data/sounds; the program runs from bin/ (installed with libsparkfield-dev, they are in
// data/sounds beside the examples: run it from there). In the browser the page's sound starts at the first click,
// as browsers ask.
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

class SoundPlayerApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(24, 24, 28);
        const char* files[] = {"pluck.wav", "bell.ogg", "drum.flac", "blip.mp3"};
        for (int k = 0; k < 4; ++k) {
            pads[k].name = files[k];
            pads[k].sound.load(ofDataPath(std::string("sounds/") + files[k]));
            pads[k].sound.setMultiPlay(true);
        }
    }

    void mousePressed(int x, int y, int) override {
        Pad& pad = pads[std::clamp(x * 4 / ofWindowWidth(), 0, 3)];
        pad.sound.setPan(ofMap(static_cast<float>(x), 0, static_cast<float>(ofWindowWidth()), -1, 1, true));
        pad.sound.setSpeed(
            std::pow(2.0f, ofMap(static_cast<float>(y), 0, static_cast<float>(ofWindowHeight()), 1, -1, true)));
        pad.sound.play();
        rings.push_back({static_cast<float>(x), static_cast<float>(y), 0});
    }

    void keyPressed(int key) override {
        if (key == ' ') ofSoundStopAll();
    }

    void update() override {
        for (Ring& ring : rings) ring.age += 1.0f / 60;
        rings.erase(std::remove_if(rings.begin(), rings.end(), [](const Ring& ring) { return ring.age > 1; }),
                    rings.end());
    }

    void draw() override {
        const ofColor colours[] = {ofColor(230, 126, 34), ofColor(52, 152, 219), ofColor(231, 76, 60),
                                   ofColor(46, 204, 113)};
        const float width = ofWindowWidth() / 4.0f;
        for (int k = 0; k < 4; ++k) {
            ofSetColorRGBA(colours[k]);
            ofDrawRect(k * width + 8, 60, width - 16, ofWindowHeight() - 68.0f);
            ofSetColorRGBA(ofColor::white);
            ofDrawText(pads[k].name + (pads[k].sound.isPlaying() ? " (playing)" : ""), k * width + 16, 80);
        }
        ofOutlineShapes();
        ofEnableBlending();
        for (const Ring& ring : rings) {
            ofSetColorRGBA(ofColor(255, 255, 255, static_cast<int>(255 * (1 - ring.age))));
            ofDrawCircle(ring.x, ring.y, 10 + 80 * ring.age);
        }
        ofDisableBlending();
        ofFillShapes();
        ofSetColorRGBA(ofColor::white);
        ofDrawText("Click a pad: across pans, up and down pitches. Space stops every sound.", 16, 30);
    }

private:
    struct Pad {
        std::string name;
        ofSoundPlayer sound;
    };
    struct Ring {
        float x, y, age;
    };
    Pad pads[4];
    std::vector<Ring> rings;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new SoundPlayerApp);
}
