#pragma once
// What only the start-up and the exit path reach: the current window itself and the running application's slot.
#include "ofAppBaseWindow.h"

class ofBaseApp;

namespace sparkfield {

// The current window (after an error line, a window that does nothing where there is none).
ofAppBaseWindow& ofCurrentWindow();
// Set by ofStartApp, cleared by the exit path before the application is deleted.
void ofSetRunningApp(ofBaseApp* app);

}  // namespace sparkfield
