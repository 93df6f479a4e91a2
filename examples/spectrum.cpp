// Spectrum: a loop of music (bin/data/sounds/loop.ogg) plays, and 64 bars show its spectrum up to 5.5 kHz (the
// lowest quarter of 256 bands, where music is), each falling slowly after a peak, beside two meters of its level
// (the root mean square and the peak, in decibels). Run from bin/; in the browser the sound starts at the first
// click, as browsers ask.
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int bandCount = 64;

// An amplitude as a height from 0 (-60 dB and below) to 1 (0 dB).
float heightOf(float amplitude) { return std::clamp((20 * std::log10(amplitude + 1e-9f) + 60) / 60, 0.0f, 1.0f); }

}  // namespace

class SpectrumApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(16, 18, 28);
        music.load(ofDataPath("sounds/loop.ogg"));
        music.setLoop(true);
        music.play();
    }

    void update() override {
        const std::vector<float> spectrum = ofSoundGetSpectrum(4 * bandCount);
        for (int band = 0; band < bandCount; ++band) bars[band] = std::max(bars[band] * 0.92f, spectrum[band]);
        level = ofSoundGetLevel();
    }

    void draw() override {
        const float bottom = ofWindowHeight() - 40.0f, top = 40.0f, width = (ofWindowWidth() - 140.0f) / bandCount;
        for (int band = 0; band < bandCount; ++band) {
            const float height = heightOf(bars[band]) * (bottom - top);
            ofSetColorRGBA(ofColor(60 + band * 3, 200 - band * 2, 255));
            ofDrawRect(20 + band * width, bottom - height, width - 2, height);
        }
        meter(ofWindowWidth() - 100.0f, level.rms, "RMS");
        meter(ofWindowWidth() - 55.0f, level.peak, "peak");
        char line[64];
        std::snprintf(line, sizeof line, "RMS %.1f dB  peak %.1f dB", 20 * std::log10(level.rms + 1e-9f),
                      20 * std::log10(level.peak + 1e-9f));
        ofSetColorRGBA(ofColor::white);
        ofDrawText(line, 20, 24);
    }

private:
    void meter(float x, float amplitude, const char* name) {
        const float bottom = ofWindowHeight() - 40.0f, top = 40.0f;
        ofSetColorRGBA(ofColor(40, 44, 60));
        ofDrawRect(x, top, 35, bottom - top);
        const float height = heightOf(amplitude) * (bottom - top);
        ofSetColorRGBA(amplitude > 0.9f ? ofColor(230, 60, 60) : ofColor(80, 220, 120));
        ofDrawRect(x, bottom - height, 35, height);
        ofSetColorRGBA(ofColor::white);
        ofDrawText(name, x, bottom + 20);
    }

    ofSoundPlayer music;
    float bars[bandCount] = {};
    ofSoundLevel level{0, 0};
};

int main() {
    ofSetupWindow(640, 360, OF_MODE_WINDOW);
    ofStartApp(new SpectrumApp);
}
