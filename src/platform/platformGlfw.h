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
// True once after the page entered or left full screen (as asked, late, or by itself: the user left with the
// browser's own key, the browser refused), with `fullScreen` saying which it is in now, so that the window's mode
// follows what the browser really did.
bool platformPageFullScreenChanged(bool& fullScreen);
// Shows `width` x `height` RGBA pixels as the window's icon: GLFW's own on the desktop, the page's icon in the
// browser (which GLFW leaves alone).
void platformSetGlfwWindowIcon(GLFWwindow* window, const unsigned char* rgba, int width, int height);

}  // namespace sparkfield
