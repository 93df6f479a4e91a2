#pragma once
/// @file
/// The window over freeglut, the default: every window's frame loop, input rules and full screen (see
/// ofAppCoreWindow) over freeglut's calls, its events taken in without waiting (glutMainLoopEvent) at each pass of
/// the loop. GLUT's callbacks carry no object: they reach the window opened last, and a process opens one. In the
/// browser it is the page's canvas, as every window there.
#include <string>

#include "ofAppCoreWindow.h"

/// \headerfile ofAppGlutWindow.h <sparkfield/sparkfield.h>
/// The window over freeglut, the default: ofSetupWindow(width, height, mode) opens one.
class ofAppGlutWindow : public ofAppCoreWindow {
public:
    ofAppGlutWindow();

    /// A GLUT display string used instead of the default RGBA, double-buffered, alpha and depth mode; only
    /// effective before openWindow, and never in the browser.
    void setDisplayString(const std::string& displayString);
};
