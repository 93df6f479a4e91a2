#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

#include "../platformDisplaySync.h"
#include "../platformGlfw.h"
#include "../platformSwapControl.h"
#include "../platformWindowWatch.h"
#include "../platformXErrors.h"

void sparkfield::platformGlfwWindowOpened(GLFWwindow* window) { platformWatchCurrentWindow(glfwGetX11Window(window)); }

void sparkfield::platformGlfwTakeEarlyInput() { platformSyncWithDisplay(); }

// GLFW puts Xlib's default error handler back after some of its own calls.
void sparkfield::platformBeforeGlfwPoll() { platformRestoreXErrorRoute(); }

// GLFW does not report a window another X client destroyed, nor a focus lost while a key was held: the watch does.
sparkfield::GlfwWindowNews sparkfield::platformGlfwWindowNews() {
    GlfwWindowNews news;
    news.destroyed = platformWatchedWindowDestroyed();
    news.inputLost = platformWatchedWindowLostFocus();
    return news;
}

void sparkfield::platformGlfwSwapInterval(int interval) { platformSetSwapInterval(interval); }
