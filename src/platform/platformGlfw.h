#pragma once
// What GLFW's window needs of the window system beyond GLFW's API: filled by X11 on the desktop (the window watch,
// the X error route, GLX's swap control, a round trip to the server) and by the page in the browser (its
// listeners, its full screen, its icon).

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
    bool fullScreenChanged = false;
    bool fullScreen = false;  // where fullScreenChanged: the window system's full screen now
};
// After each poll of GLFW's events.
GlfwWindowNews platformGlfwWindowNews();

// Full screen where the window system has it rather than GLFW's monitors (the browser's, for the canvas): asks
// for it (`on`) or leaves it, and answers true; false on the desktop, where GLFW's monitors do it. What the page
// really did comes in the news (as asked, late, or by itself: the user left with the browser's own key).
bool platformGlfwWindowSystemFullScreen(bool on);
// A swap interval of `interval` where the display supports one; nothing elsewhere.
void platformGlfwSwapInterval(int interval);
// Shows `width` x `height` RGBA pixels as the window's icon: GLFW's own on the desktop, the page's icon in the
// browser (which GLFW leaves alone).
void platformSetGlfwWindowIcon(GLFWwindow* window, const unsigned char* rgba, int width, int height);

}  // namespace sparkfield
