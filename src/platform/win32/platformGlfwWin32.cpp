#include <GLFW/glfw3.h>

#include "../platformGlfw.h"

// GLFW's window on Windows reports all that the layer asks of it itself.
void sparkfield::platformGlfwWindowOpened(GLFWwindow*) {}

void sparkfield::platformGlfwTakeEarlyInput() {}

void sparkfield::platformBeforeGlfwPoll() {}

sparkfield::GlfwWindowNews sparkfield::platformGlfwWindowNews() { return {}; }

void sparkfield::platformGlfwSwapInterval(int interval) { glfwSwapInterval(interval); }
