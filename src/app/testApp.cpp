#include "testApp.h"

#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/core/ofLog.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/utils/ofDataPath.h>
#include <sparkfield/utils/ofToString.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr int particlesAtCentre = 200;
constexpr int particlesAtRandom = 200;
constexpr int particlesPerHeldFrame = 10;
constexpr float messagePitch = 12.0f;
constexpr float messageBlockWidth = 648.0f;
constexpr float boxMargin = 10.0f;
constexpr float boxWidth = 658.0f;

// The message lines that can put a pixel into the window, for a block moved down by ty: a glyph reaches 3 pixels
// below its baseline and 11 above it (a pixel more either way for rounding). Skipping the others keeps a file of
// many lines as cheap as one that fits.
std::pair<int, int> linesNearTheWindow(int lineCount, float ty) {
    const float top = -ty - 4.0f;
    const float bottom = static_cast<float>(ofWindowHeight()) - ty + 12.0f;
    const int first = std::max(0, static_cast<int>(std::ceil(top / messagePitch)) - 1);
    const int last = std::min(lineCount - 1, static_cast<int>(std::floor(bottom / messagePitch)) - 1);
    return {first, last};
}

ofxVec2f pointAt(int x, int y) { return ofxVec2f(static_cast<float>(x), static_cast<float>(y)); }

// A label and a number as one line of text, in a buffer of its own: the frame's text allocates nothing.
class LabelledNumber {
public:
    LabelledNumber(std::string_view label, const ofNumberText& number) {
        const std::string_view digits = number.view();
        length = std::min(label.size() + digits.size(), sizeof characters);
        const std::size_t labelLength = std::min(label.size(), length);
        std::memcpy(characters, label.data(), labelLength);
        std::memcpy(characters + labelLength, digits.data(), length - labelLength);
    }
    std::string_view view() const { return {characters, length}; }

private:
    char characters[64];
    std::size_t length;
};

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

// A missing file is no error and is not reported; a file too long to show whole is shown in part, with a warning.
void testApp::readMessageLines() {
    const MessageText::ReadResult read = messageLines.read(ofDataPath("readme.txt", false));
    if (read.cutAtEnd) ofLogf(OF_WARNING, "readme.txt: only its first %zu bytes are shown", MessageText::maxBytes);
    if (read.linesCut)
        ofLogf(OF_WARNING, "readme.txt: only the first %zu bytes of each line are shown", MessageText::maxLineBytes);
}

void testApp::update() {
    if (mouseHeld) spawnParticlesAt(particles, mousePos, particlesPerHeldFrame);
    updateParticles(particles);
}

void testApp::draw() {
    drawParticles(particles);
    ofSetColorHex(0xff0080);
    ofDrawText(LabelledNumber("FPS: ", ofRealText(ofMeasuredFrameRate(), 7)).view(), 10, 20);
    ofDrawText(LabelledNumber("Particles: ", ofIntText(countParticles(particles))).view(), 10, 30);
    ofSetColorHex(0x0080ff);
    ofDrawText("Press/drag mouse to spawn particles", static_cast<float>(ofWindowWidth() - 290), 20);
    if (showMessage) drawMessageBox();
}

// The readme lines in a framed, nearly opaque box centred in the window, with a grey hint below them.
void testApp::drawMessageBox() const {
    const int lineCount = messageLines.size();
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
    messageLines.forEachLine(
        first, last, [](int i, std::string_view line) { ofDrawText(line, 0, messagePitch * i + messagePitch); });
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
