#include "ofRecordingAsked.h"

#include <cstdlib>
#include <memory>

#include "../core/ofExitPath.h"
#include "ofVideoRecorder.h"

namespace {

std::unique_ptr<ofVideoRecorder>& recording() {
    static std::unique_ptr<ofVideoRecorder> asked;
    return asked;
}

// At the program's end, before the application goes: the file is finished while everything it needs is there.
void finishRecording() {
    if (!recording()) return;
    recording()->stop();
    recording().reset();
}

}  // namespace

void sparkfield::ofRecordIfAsked() {
    const char* path = std::getenv("SPARKFIELD_RECORD");
    if (!path || !*path || recording()) return;
    float framesPerSecond = 60;
    if (const char* rate = std::getenv("SPARKFIELD_RECORD_FPS"); rate && *rate) {
        char* end = nullptr;
        framesPerSecond = std::strtof(rate, &end);
        if (*end) framesPerSecond = 0;  // the recorder says what it cannot take
    }
    recording() = std::make_unique<ofVideoRecorder>();
    if (!recording()->start(path, framesPerSecond)) {
        recording().reset();
        return;
    }
    ofAddFirstExitStep(finishRecording);
}
