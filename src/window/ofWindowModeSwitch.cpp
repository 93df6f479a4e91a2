#include "ofWindowModeSwitch.h"

namespace sparkfield {

void ofWindowModeSwitch::setFullscreen(bool fullscreen) {
    if (activeMode == OF_MODE_GAME) return;
    const int wanted = fullscreen ? OF_MODE_FULLSCREEN : OF_MODE_WINDOW;
    if (wanted == activeMode) return;
    activeMode = wanted;
    changePending = true;
}

void ofWindowModeSwitch::toggleFullscreen() {
    if (activeMode == OF_MODE_GAME) return;
    setFullscreen(activeMode == OF_MODE_WINDOW);
}

void ofWindowModeSwitch::windowSystemChanged(bool fullscreen) {
    if (!changePending) setFullscreen(fullscreen);
}

ofModeChange ofWindowModeSwitch::takePendingChange(int framesDrawn) {
    if (activeMode == OF_MODE_GAME || !changePending) return ofModeChange::none;
    changePending = false;
    if (activeMode == OF_MODE_FULLSCREEN) {
        fullScreenApplied = true;
        return savedPlaceInUse ? ofModeChange::enterFullScreen : ofModeChange::saveThenEnterFullScreen;
    }
    // F pressed twice between two frames never reached full screen: the window is still where it was, and no place
    // was saved to go back to.
    const bool backToSavedPlace = fullScreenApplied && framesDrawn > 0;
    fullScreenApplied = false;
    return backToSavedPlace ? ofModeChange::leaveToSavedPlace : ofModeChange::leaveInPlace;
}

void ofWindowModeSwitch::savePlace(int x, int y) {
    placeX = x;
    placeY = y;
    savedPlaceInUse = true;
}

void ofWindowModeSwitch::fullScreenUnavailable() {
    activeMode = OF_MODE_WINDOW;
    fullScreenApplied = false;
    changePending = false;
}

// The move back to the saved place was asked for together with the resize, so it has been made once the window
// reports itself as a window.
void ofWindowModeSwitch::windowReported() {
    if (!fullScreenApplied) savedPlaceInUse = false;
}

}  // namespace sparkfield
