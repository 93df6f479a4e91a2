#pragma once
/// @file
/// A window over GLFW, which a program picks instead of ofAppGlutWindow with one line in its main. It keeps the
/// GLUT window's contract: the three modes, F's full screen and back to the same place and size, frame pacing with
/// a blocking sleep and the same measured rate, the same start order and frame steps, the same key codes and mouse
/// buttons, the same ways out. Sizes and positions are framebuffer pixels, so a program draws the same on a screen
/// with a content scale. Key rules where GLFW tells more than GLUT: Ctrl+letter is the control character (Ctrl+A
/// is 1), Alt+key the key's own character, characters beyond one byte are dropped, and a key's release reports the
/// code its press did.
#include <memory>
#include <string>

#include "ofAppCoreWindow.h"

/// \headerfile ofAppGlfwWindow.h <sparkfield/sparkfield.h>
/// The window over GLFW: `ofAppGlfwWindow window; ofSetupWindow(&window, width, height, mode);`.
class ofAppGlfwWindow : public ofAppCoreWindow {
public:
    ofAppGlfwWindow();
    ~ofAppGlfwWindow() override;

    void openWindow(int width, int height, int mode) override;
    void installCallbacks() override;
    void pollEvents() override;
    void hideCursor() override;
    void showCursor() override;
    void moveWindow(int x, int y) override;
    ofPoint windowPosition() override;
    ofPoint screenSize() override;
    void setTitle(const std::string& title) override;
    void setIcon(const unsigned char* rgba, int width, int height) override;

protected:
    bool fillScreen() override;
    void leaveFullScreen(const ofPoint* place, int width, int height) override;
    void sizeWindow(int width, int height) override;
    void swapBuffers() override;
    void framesBeginning() override;

private:
    struct State;
    std::unique_ptr<State> state;
};
