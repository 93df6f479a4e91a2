#pragma once
// Input as a window reports it, delivered to the running application's operation first and to the matching core
// event after. Key codes: ordinary keys as unsigned bytes (0-255), special keys as OF_KEY_* codes (256 and up).
// A drag reports the button pressed or released last (0 at first). Escape ends the program with status 0 while
// ofEscapeQuitsApp() holds.
// A window keeps one dispatch and asks it to forget the last button by putting a new one in its place.
#include "../core/ofEvents.h"

class ofInputDispatch {
public:
    void keyPressed(int key);
    void keyReleased(int key);
    void mousePressed(int x, int y, int button);
    void mouseReleased(int x, int y, int button);
    void mouseDragged(int x, int y);
    void mouseMoved(int x, int y);

private:
    int lastMouseButton = 0;
    // Each source keeps its own record, filled just before each notification; a move leaves its button at 0.
    ofKeyEventArgs keyDownArgs{}, keyUpArgs{}, specialDownArgs{}, specialUpArgs{};
    ofMouseEventArgs moveArgs{}, dragArgs{}, buttonArgs{};
};
