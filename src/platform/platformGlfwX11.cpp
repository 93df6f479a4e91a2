#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include "platformGlfw.h"
#include "platformWindowWatch.h"
#include "platformXErrors.h"

void sparkfield::platformGlfwWindowOpened(GLFWwindow* window) { platformWatchCurrentWindow(glfwGetX11Window(window)); }

// GLFW puts Xlib's default error handler back after some of its own calls.
void sparkfield::platformBeforeGlfwPoll() { platformRestoreXErrorRoute(); }

bool sparkfield::platformPageFullScreen(bool) { return false; }

bool sparkfield::platformPageFullScreenChanged(bool&) { return false; }

void sparkfield::platformSetGlfwWindowIcon(GLFWwindow* window, const unsigned char* rgba, int width, int height) {
    // GLFW copies the pixels and never writes them.
    const GLFWimage icon{width, height, const_cast<unsigned char*>(rgba)};
    glfwSetWindowIcon(window, 1, &icon);
}
