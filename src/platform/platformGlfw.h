#pragma once
// What the window system under GLFW needs beyond GLFW's API: on X11 the window watch and the X error route, in the
// browser nothing.

struct GLFWwindow;

namespace sparkfield {

// The window is open and its context current.
void platformGlfwWindowOpened(GLFWwindow* window);
// Before each poll of GLFW's events.
void platformBeforeGlfwPoll();
// Full screen where the page has it rather than GLFW's monitors (the browser's, for the canvas): asks for it (`on`)
// or leaves it, and answers true; false on the desktop, where GLFW's monitors do it.
bool platformPageFullScreen(bool on);
// True once after the page left full screen by itself (the user left it with the browser's own key, or the browser
// refused to grant it), so that the window's mode follows what the browser did.
bool platformPageLeftFullScreen();

}  // namespace sparkfield
