// Recording a sketch: rings of dots turning at their own speeds. R starts recording the window to record.webm (VP9)
// and record.gif at once, R again stops; a red dot and the frames taken show while it records. The sketch runs at
// 30 frames a second, the rate it records at, so the recordings play at its own pace.
#include <sparkfield/sparkfield.h>

#include <cmath>
#include <cstdio>

class RecordApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(30);
        ofSetBackground(24, 20, 36);
    }

    void update() override { ++frame; }

    void draw() override {
        const float cx = ofWindowWidth() / 2.0f, cy = ofWindowHeight() / 2.0f;
        ofFillShapes();
        for (int ring = 1; ring <= 5; ++ring) {
            const float turn = frame * 0.02f * (ring % 2 ? 1 : -1) / ring;
            ofSetColorRGBA(ofColor::fromHsb(40.0f + ring * 50, 0.7f, 1));
            for (int dot = 0; dot < 6 * ring; ++dot) {
                const float angle = turn + dot * 6.2831853f / (6 * ring);
                ofDrawCircle(cx + 34.0f * ring * std::cos(angle), cy + 34.0f * ring * std::sin(angle), 5);
            }
        }
        if (webm.isRecording()) {
            ofSetColorRGBA(ofColor(230, 40, 40));
            ofDrawCircle(24, 24, 8);
            char line[64];
            std::snprintf(line, sizeof line, "recording: %d frames", webm.getRecordedFrames());
            ofSetColorRGBA(ofColor(240, 240, 240));
            ofDrawText(line, 40, 28);
        } else {
            ofSetColorRGBA(ofColor(200, 200, 210));
            ofDrawText("R records this to record.webm and record.gif", 16, 28);
        }
    }

    void keyPressed(int key) override {
        if (key != 'r' && key != 'R') return;
        if (webm.isRecording()) {
            if (webm.stop()) ofLogText(OF_WARNING, "recorded record.webm");
            if (gif.stop()) ofLogText(OF_WARNING, "recorded record.gif");
        } else {
            webm.start("record.webm", 30);
#ifndef __EMSCRIPTEN__  // the page records WebM only (the browser's MediaRecorder), handed over as a download
            gif.start("record.gif", 30);
#endif
        }
    }

private:
    int frame = 0;
    ofVideoRecorder webm, gif;
};

int main() {
    ofSetupWindow(480, 360, OF_MODE_WINDOW);
    ofStartApp(new RecordApp);
}
