#pragma once
// GLUT's keyboard and mouse callbacks, turned into the application's input operations followed by the matching
// core events. Key codes: ordinary keys as unsigned bytes (0-255), special keys as GLUT's code OR 256. Mouse input
// is dropped until the first frame has been drawn. Escape ends the process with status 0.

namespace sparkfield {

void keyDownCallback(unsigned char key, int x, int y);
void keyUpCallback(unsigned char key, int x, int y);
void specialDownCallback(int key, int x, int y);
void specialUpCallback(int key, int x, int y);
void mouseButtonCallback(int button, int state, int x, int y);
void mouseMotionCallback(int x, int y);
void passiveMotionCallback(int x, int y);

}  // namespace sparkfield

// Forgets the last mouse button (back to 0), as a newly constructed window does.
void ofResetInputDispatch();
