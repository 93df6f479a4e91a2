// ofVideoRecorder in the page: the browser records the canvas (captureStream, MediaRecorder) to WebM on its own
// time, and the recording comes to the user as a download, as saved frames do.
#include <Poco/Delegate.h>

#include <string>

#include "../core/ofEvents.h"
#include "../core/ofLog.h"
#include "../platform/platformPageVideo.h"
#include "ofVideoRecorder.h"

// What one recording needs, made anew by each start that succeeds. It stays after stop, so
// getRecordedFrames still gives the finished recording's count until the next start replaces it.
struct ofVideoRecorder::State {
    std::string path;
    // Negative while nothing is recorded; once there is a State, isRecording goes by this alone.
    int recording = -1;
    int frames = 0;

    // Counts draw events, not frames the browser has encoded.
    void frameDrawn(ofEventArgs&) { ++frames; }
};

ofVideoRecorder::ofVideoRecorder() = default;

ofVideoRecorder::~ofVideoRecorder() {
    // The draw event holds a pointer to the State, so it must be taken off before the State is
    // freed.
    if (isRecording()) stop();
}

bool ofVideoRecorder::start(const std::string& path, float framesPerSecond) {
    return begin(path, nullptr, framesPerSecond);
}

bool ofVideoRecorder::start(const std::string& path, const ofFbo& target, float framesPerSecond) {
    return begin(path, &target, framesPerSecond);
}

// The first reason found is the one logged. The rate test is a negated range so that NaN, which
// fails both comparisons, is refused too.
bool ofVideoRecorder::begin(const std::string& path, const ofFbo* target, float framesPerSecond) {
    std::string why;
    if (isRecording())
        why = state->path + " is being recorded; stop it first";
    else if (!(framesPerSecond >= 1 && framesPerSecond <= 120))
        why = "the frame rate is not 1 to 120";
    else if (target)
        why = "the page records its canvas, not a target";
    else if (path.size() < 5 || path.compare(path.size() - 5, 5, ".webm") != 0)
        why = "the page records .webm only";
    int recording = -1;
    if (why.empty()) recording = sparkfield::pageRecordingStart(framesPerSecond, why);
    if (recording < 0) {
        ofLogf(OF_ERROR, "ofVideoRecorder::start: %s cannot be recorded: %s", path.c_str(), why.c_str());
        return false;
    }
    // Only now is the former State dropped: a refused start leaves a running recording and the
    // last count as they were.
    state = std::make_unique<State>();
    state->path = path;
    state->recording = recording;
    appEvents.drawEvent += Poco::delegate(state.get(), &State::frameDrawn);
    return true;
}

bool ofVideoRecorder::stop() {
    if (!isRecording()) return false;
    appEvents.drawEvent -= Poco::delegate(state.get(), &State::frameDrawn);
    sparkfield::pageRecordingStop(state->recording, state->path);
    state->recording = -1;
    return true;
}

bool ofVideoRecorder::isRecording() const { return state && state->recording >= 0; }
int ofVideoRecorder::getRecordedFrames() const { return state ? state->frames : 0; }
int ofVideoRecorder::getDroppedFrames() const { return 0; }
void ofVideoRecorder::setRecordSound(bool withSound) { recordSound = withSound; }
