/*
 * Gives each application callback an empty body, so a program overrides just the ones it needs.
 */
#include "ofBaseApp.h"

// The defaults: an application that does nothing.
void ofBaseApp::setup() {}
void ofBaseApp::update() {}
void ofBaseApp::draw() {}
void ofBaseApp::exit() {}
void ofBaseApp::windowResized(int, int) {}
void ofBaseApp::keyPressed(int) {}
void ofBaseApp::keyReleased(int) {}
void ofBaseApp::mouseMoved(int, int) {}
void ofBaseApp::mouseDragged(int, int, int) {}
void ofBaseApp::mousePressed(int, int, int) {}
void ofBaseApp::mouseReleased() {}
void ofBaseApp::mouseReleasedAt(int, int, int) {}
void ofBaseApp::mouseScrolled(float, float) {}
void ofBaseApp::audioIn(float*, int, int) {}
// Leaves the buffer as it came, so an application without its own audioOut adds no sound.
void ofBaseApp::audioOut(float*, int, int) {}
