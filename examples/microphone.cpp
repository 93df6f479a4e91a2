// Microphone: how loud the machine's input is, as audioIn hears it: a bar of its level in decibels (-60 to 0) with
// the last second's peak held above it, and the level as a number. audioIn runs on the sound stream's own thread: it
// hands the level over in std::atomic numbers. In the browser the page asks for the microphone (the browser asks
// you) and listens from the first click; refused, or without one, the log says so in one line.
#include <sparkfield/sparkfield.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

float decibels(float amplitude) { return 20 * std::log10(amplitude + 1e-9f); }

// -60 dB to 0 dB as 0 to 1.
float heightOf(float amplitude) { return std::clamp((decibels(amplitude) + 60) / 60, 0.0f, 1.0f); }

}  // namespace

class MicrophoneApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(20, 22, 26);
        listening = ofSoundStreamSetup(0, 1, 44100, 512);
    }

    void audioIn(float* input, int frames, int channels) override {
        double sumOfSquares = 0;
        for (int k = 0; k < frames * channels; ++k) sumOfSquares += input[k] * input[k];
        rms.store(static_cast<float>(std::sqrt(sumOfSquares / (frames * channels))));
    }

    void update() override {
        const float now = rms.load();
        held = now >= held ? now : std::max(now, held * 0.98f);  // falls back over about a second
    }

    void draw() override {
        const float left = 60, right = ofWindowWidth() - 60.0f, y = ofWindowHeight() / 2.0f - 30;
        ofSetColorRGBA(ofColor(44, 48, 58));
        ofDrawRect(left, y, right - left, 60);
        ofSetColorRGBA(ofColor(90, 210, 130));
        ofDrawRect(left, y, heightOf(rms.load()) * (right - left), 60);
        ofSetColorRGBA(ofColor(250, 200, 60));
        ofDrawRect(left + heightOf(held) * (right - left) - 2, y - 10, 4, 80);
        char line[64];
        if (rms.load() > 1e-6f)
            std::snprintf(line, sizeof line, "level %.1f dB", decibels(rms.load()));
        else
            std::snprintf(line, sizeof line, "level: silence");
        ofSetColorRGBA(ofColor::white);
        ofDrawText(listening ? line : "No input: see the log line.", left, y - 24);
    }

private:
    bool listening = false;
    std::atomic<float> rms{0};
    float held = 0;
};

int main() {
    ofSetupWindow(640, 240, OF_MODE_WINDOW);
    ofStartApp(new MicrophoneApp);
}
