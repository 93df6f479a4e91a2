#pragma once
// What GLFW's window needs of the X11 window system beyond GLFW's API: the window watch, the X error route, GLX's
// swap control and a round trip to the server.

struct GLFWwindow;

namespace sparkfield {

// The window is open and its context current.
void platformGlfwWindowOpened(GLFWwindow* window);
// Once, before the first frame: the input queued so far reaches the next poll, which drops it (no frame is shown).
void platformGlfwTakeEarlyInput();
// Before each poll of GLFW's events.
void platformBeforeGlfwPoll();

// What the window system saw beside GLFW's own events, since the last call.
struct GlfwWindowNews {
    bool destroyed = false;  // another client destroyed the window
    bool inputLost = false;  // the window lost the keyboard where GLFW does not say so
};
// After each poll of GLFW's events.
GlfwWindowNews platformGlfwWindowNews();

// A swap interval of `interval` where the display supports one.
void platformGlfwSwapInterval(int interval);

}  // namespace sparkfield
