#include "app/testApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "graphics/ofBitmapText.h"
#include "graphics/ofGraphics.h"
#include "graphics/ofScreen.h"
#include "runner/ofRunner.h"
#include "utils/ofDataPath.h"
#include "utils/ofToString.h"

namespace {

constexpr int particlesAtCentre = 200;
constexpr int particlesAtRandom = 200;
constexpr int particlesPerHeldFrame = 10;
constexpr float messagePitch = 12.0f;
constexpr float messageBlockWidth = 648.0f;
constexpr float boxMargin = 10.0f;
constexpr float boxWidth = 658.0f;

// The message lines whose baseline lies within a pixel of the window, for a block moved down by ty. A line whose
// baseline is further out starts at an invalid raster position and draws nothing; skipping it keeps a file of a
// million lines as cheap as one that fits.
std::pair<int, int> linesNearTheWindow(int lineCount, float ty) {
    const float top = -ty - 1.0f;
    const float bottom = static_cast<float>(ofWindowHeight()) - ty + 1.0f;
    const int first = std::max(0, static_cast<int>(std::ceil(top / messagePitch)) - 1);
    const int last = std::min(lineCount - 1, static_cast<int>(std::floor(bottom / messagePitch)) - 1);
    return {first, last};
}

ofxVec2f pointAt(int x, int y) { return ofxVec2f(static_cast<float>(x), static_cast<float>(y)); }

}  // namespace

void testApp::setup() {
    showMessage = false;
    fullscreen = false;
    mouseHeld = false;
    ofSetTargetFrameRate(30);
    ofSetVSync(true);
    ofSetBackground(0, 0, 0);
    readMessageLines();
    if (!messageLines.empty()) showMessage = true;

    const ofxVec2f centre(static_cast<float>(ofWindowWidth() / 2), static_cast<float>(ofWindowHeight() / 2));
    spawnParticlesAt(particles, centre, particlesAtCentre);
    spawnRandomParticles(particles, particlesAtRandom);

    std::printf("WARNING: this program may have an unresolved memory leak!\n");
    std::fflush(stdout);
}

// A file of n lines gives n + 1 entries, the last one empty (the read that finds the end adds it); an empty file
// gives one empty entry; a file that cannot be opened gives none. A CR that ends a line before its LF is part of
// the line end, as in text mode elsewhere; every other byte is kept as it is.
void testApp::readMessageLines() {
    const std::string path = ofDataPath("readme.txt", false);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return;
    while (file) {
        std::string line;
        std::getline(file, line);
        if (!file.eof() && !line.empty() && line.back() == '\r') line.pop_back();
        messageLines.push_back(std::move(line));
    }
}

void testApp::update() {
    if (mouseHeld) spawnParticlesAt(particles, mousePos, particlesPerHeldFrame);
    updateParticles(particles);
}

void testApp::draw() {
    drawParticles(particles);
    ofSetColorHex(0xff0080);
    ofDrawText("FPS: " + ofRealToString(ofMeasuredFrameRate(), 7), 10, 20);
    ofDrawText("Particles: " + ofIntToString(countParticles(particles)), 10, 30);
    ofSetColorHex(0x0080ff);
    ofDrawText("Press/drag mouse to spawn particles", static_cast<float>(ofWindowWidth() - 290), 20);
    if (showMessage) drawMessageBox();
}

// The readme lines in a framed, nearly opaque box centred in the window, with a grey hint below them.
void testApp::drawMessageBox() const {
    const int lineCount = static_cast<int>(messageLines.size());
    const float boxHeight = static_cast<float>((lineCount + 2) * 12);
    ofPushTransform();
    ofEnableBlending();
    const float ty = (ofWindowHeight() - boxHeight) * 0.5f;
    ofTranslateBy((ofWindowWidth() - messageBlockWidth) * 0.5f, ty, 0);

    ofSetColorRGBA(0, 0, 0, 230);
    ofFillShapes();
    ofDrawRect(-boxMargin, -boxMargin, boxWidth, boxHeight + boxMargin);
    ofSetColorRGBA(255, 255, 255, 255);
    ofOutlineShapes();
    ofDrawRect(-boxMargin, -boxMargin, boxWidth, boxHeight + boxMargin);

    const auto [first, last] = linesNearTheWindow(lineCount, ty);
    for (int i = first; i <= last; ++i) ofDrawText(messageLines[i], 0, messagePitch * i + messagePitch);
    ofSetColorRGBA(170, 170, 170, 255);
    ofDrawText("Press any key to hide this message", 0, messagePitch * lineCount + messagePitch);

    ofDisableBlending();
    ofPopTransform();
}

void testApp::windowResized(int, int) {}

void testApp::keyPressed(int key) {
    if (key == 'F' || key == 'f') {
        fullscreen = !fullscreen;
        ofUseFullscreen(fullscreen);
    } else if (showMessage) {
        showMessage = false;
    }
}

void testApp::keyReleased(int) {}

void testApp::mouseMoved(int x, int y) { mousePos = pointAt(x, y); }

void testApp::mouseDragged(int x, int y, int) { mousePos = pointAt(x, y); }

void testApp::mousePressed(int x, int y, int) {
    mouseHeld = true;
    mousePos = pointAt(x, y);
}

void testApp::mouseReleasedAt(int, int, int) { mouseHeld = false; }
