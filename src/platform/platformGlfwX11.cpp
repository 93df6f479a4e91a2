#include "platformGlfwX11.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>

unsigned long sparkfield::platformX11WindowOf(GLFWwindow* window) { return glfwGetX11Window(window); }
