#pragma once
// The X window behind a GLFW window, for the X-level work GLFW leaves to its users (the window watch).

struct GLFWwindow;

namespace sparkfield {

unsigned long platformX11WindowOf(GLFWwindow* window);

}  // namespace sparkfield
