/*
 * Gives each operation of the window interface an empty body, so a derived window overrides just
 * the operations it supports. Setters discard their arguments, and queries answer with zero, false
 * or a default-constructed point.
 */
#include "ofAppBaseWindow.h"

// The defaults: a window that does nothing and reports nothing.
void ofAppBaseWindow::openWindow(int, int, int) {}
void ofAppBaseWindow::installCallbacks() {}
// Returns at once without touching the application, so none of its callbacks run from here.
void ofAppBaseWindow::runLoop(ofBaseApp*) {}
void ofAppBaseWindow::hideCursor() {}
void ofAppBaseWindow::showCursor() {}
void ofAppBaseWindow::moveWindow(int, int) {}
void ofAppBaseWindow::resizeWindow(int, int) {}
int ofAppBaseWindow::frameCount() { return 0; }
float ofAppBaseWindow::measuredFrameRate() { return 0.0f; }
double ofAppBaseWindow::lastFrameSeconds() { return 0.0; }
ofPoint ofAppBaseWindow::windowPosition() { return ofPoint(); }
ofPoint ofAppBaseWindow::windowSize() { return ofPoint(); }
ofPoint ofAppBaseWindow::screenSize() { return ofPoint(); }
void ofAppBaseWindow::setTargetFrameRate(float) {}
void ofAppBaseWindow::setTitle(const std::string&) {}
void ofAppBaseWindow::setIcon(const unsigned char*, int, int) {}
// 0 is also OF_MODE_WINDOW, so the do-nothing window counts as windowed, not as having no mode.
int ofAppBaseWindow::windowMode() { return 0; }
void ofAppBaseWindow::setFullscreen(bool) {}
void ofAppBaseWindow::toggleFullscreen() {}
void ofAppBaseWindow::enableAutoScreenSetup() {}
void ofAppBaseWindow::disableAutoScreenSetup() {}
void ofAppBaseWindow::setVerticalSync(bool) {}
bool ofAppBaseWindow::keyIsDown(int) { return false; }
bool ofAppBaseWindow::mouseButtonIsDown(int) { return false; }
