#pragma once
// A window's mode and its switches between window and full screen, as every window keeps them. Switching only
// records the wish; at the start of the next frame the window asks what to do and does it with its own calls, so
// several switches within one frame come to one change. The place a window had before full screen is saved once
// and stays in use until the window reports itself as a window again: F pressed quickly may find the window still
// where full screen put it.
#include "../core/ofAppBaseWindow.h"

namespace sparkfield {

// What a window does at the start of a frame to follow its mode.
enum class ofModeChange {
    none,
    // Save the window's place (savePlace), then fill the screen.
    saveThenEnterFullScreen,
    // Fill the screen; the place saved before still holds.
    enterFullScreen,
    // Back to the requested size, and to the saved place (savedX/savedY).
    leaveToSavedPlace,
    // Back to the requested size where the window stands: full screen was never reached.
    leaveInPlace,
};

class ofWindowModeSwitch {
public:
    // The mode the window opens in. A window opens at its size; full screen is entered by the first frame.
    explicit ofWindowModeSwitch(int mode = OF_MODE_WINDOW)
        : activeMode(mode), changePending(mode == OF_MODE_FULLSCREEN) {}

    int mode() const { return activeMode; }
    // Game mode stays as it is.
    void setFullscreen(bool fullscreen);
    void toggleFullscreen();
    // The window system put the window in or out of full screen by itself (a browser completing, leaving or refusing
    // it): followed, unless the program has asked for a change since, whose wish holds and the next frame applies.
    void windowSystemChanged(bool fullscreen);

    // Taken at the start of a frame. framesDrawn: a window leaves full screen for its saved place only once a frame
    // has shown it full screen.
    ofModeChange takePendingChange(int framesDrawn);
    void savePlace(int x, int y);
    // The window could not fill the screen: it stays a window, and the mode says so.
    void fullScreenUnavailable();
    int savedX() const { return placeX; }
    int savedY() const { return placeY; }
    // The window reported its size or its place: outside full screen the saved place is free again.
    void windowReported();

private:
    int activeMode;
    bool changePending;
    bool fullScreenApplied = false;
    bool savedPlaceInUse = false;
    int placeX = -1;
    int placeY = -1;
};

}  // namespace sparkfield
