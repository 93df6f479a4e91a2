#pragma once
/// @file
/// A window over GLFW, which a program picks instead of ofAppGlutWindow with one line in its main. It keeps the
/// GLUT window's contract: the three modes, F's full screen and back to the same place and size, frame pacing with
/// a blocking sleep and the same measured rate, the same start order and frame steps, the same key codes and mouse
/// buttons, the same ways out. Sizes and positions are framebuffer pixels, so a program draws the same on a screen
/// with a content scale. Key rules where GLFW tells more than GLUT: Ctrl+letter is the control character (Ctrl+A
/// is 1), Alt+key the key's own character, characters beyond one byte are dropped, and a key's release reports the
/// code its press did. In the browser it is the page's canvas, as every window there, with the same key rules.
#include "ofAppCoreWindow.h"

/// \headerfile ofAppGlfwWindow.h <sparkfield/sparkfield.h>
/// The window over GLFW: `ofAppGlfwWindow window; ofSetupWindow(&window, width, height, mode);`.
class ofAppGlfwWindow : public ofAppCoreWindow {
public:
    ofAppGlfwWindow();
};
