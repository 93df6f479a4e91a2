// Sound stream: a sine tone whose pitch follows the mouse across the window (110 Hz at the left edge, 880 Hz at the
// right), its waveform drawn as it was last played. audioOut runs on the sound stream's own thread, so the two
// share what they need in the two usual ways: the frequency as a std::atomic (update writes it, audioOut reads it,
// no lock), and the waveform under a std::mutex held only for a copy. Without a sound device the program says so
// in one line and runs on, silent.
#include <sparkfield/sparkfield.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

class SoundStreamApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor(16, 20, 32));
        playing = ofSoundStreamSetup(2, 0, 44100, 512);
    }

    void update() override { frequency.store(ofMap(static_cast<float>(mouseX), 0, 640, 110, 880, true)); }

    void draw() override {
        std::vector<float> wave;
        {
            std::lock_guard<std::mutex> lock(waveLock);
            wave = lastWave;
        }
        ofSetColorRGBA(ofColor(60, 70, 100));
        ofDrawLine(0, 240, 640, 240);
        ofSetColorRGBA(ofColor(120, 220, 255));
        ofSetLineWidth(2);
        for (std::size_t k = 1; k < wave.size(); ++k)
            ofDrawLine(k - 1.0f, 240 - 150 * wave[k - 1], static_cast<float>(k), 240 - 150 * wave[k]);
        ofSetLineWidth(1);
        ofSetColorRGBA(ofColor::white);
        ofDrawText(playing ? "Move the mouse across: " + ofRealToString(frequency.load(), 0) + " Hz"
                           : std::string("No sound device: see the log line."),
                   20, 30);
    }

    // On the sound stream's thread: the same tone on both channels, then a copy of it for draw.
    void audioOut(float* output, int frames, int channels) override {
        const double step = 2 * M_PI * frequency.load() / 44100;
        for (int frame = 0; frame < frames; ++frame) {
            const float sample = 0.3f * static_cast<float>(std::sin(phase));
            for (int channel = 0; channel < channels; ++channel) output[frame * channels + channel] = sample;
            phase = std::fmod(phase + step, 2 * M_PI);
        }
        std::lock_guard<std::mutex> lock(waveLock);
        lastWave.resize(static_cast<std::size_t>(std::min(frames, 640)));
        for (std::size_t k = 0; k < lastWave.size(); ++k) lastWave[k] = output[k * channels];
    }

private:
    bool playing = false;
    std::atomic<float> frequency{220.0f};
    double phase = 0;  // only audioOut touches it
    std::mutex waveLock;
    std::vector<float> lastWave;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new SoundStreamApp);
}
