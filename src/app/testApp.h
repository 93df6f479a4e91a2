#pragma once
// The particle demo: 400 particles at start, 10 more per frame at the pointer while a mouse button is held, the
// frame rate and particle count at the top left, an instruction at the top right, and the lines of
// data/readme.txt in a framed box until a key other than F is pressed. F switches full screen.
#include <sparkfield/core/ofBaseApp.h>

#include "MessageText.h"
#include "Particle.h"

class testApp : public ofBaseApp {
public:
    void setup() override;
    void update() override;
    void draw() override;
    void windowResized(int width, int height) override;
    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void mouseMoved(int x, int y) override;
    void mouseDragged(int x, int y, int button) override;
    void mousePressed(int x, int y, int button) override;
    void mouseReleasedAt(int x, int y, int button) override;

    // setup sets the three flags before anything reads them; they start false all the same.
    ParticleList particles;
    bool fullscreen = false;
    bool mouseHeld = false;
    ofxVec2f mousePos;
    MessageText messageLines;
    bool showMessage = false;

private:
    void readMessageLines();
    void drawMessageBox() const;
};
