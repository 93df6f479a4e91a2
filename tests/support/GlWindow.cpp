/*
 * Opens and resizes a window with a GL context through GLFW or GLUT. The environment decides which
 * when the window opens; resizing goes by whether the glfw pointer was set then. On both paths the
 * context is current before ofInitDrawingState is called.
 */
#include "support/GlWindow.h"

#include <GL/freeglut.h>
#include <GLFW/glfw3.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/render/ofRendererInUse.h>

#include <cstdlib>
#include <cstring>

// Only the first four characters are compared, so "glfw" and "glfw-programmable" both match; an
// unset variable means GLUT.
bool GlWindow::overGlfw() {
    const char* named = std::getenv("SPARKFIELD_TEST_WINDOW");
    return named && std::strncmp(named, "glfw", 4) == 0;
}

void GlWindow::openWindow(int newWidth, int newHeight, int) {
    width = newWidth;
    height = newHeight;
    if (overGlfw()) {
        if (!glfwInit()) std::exit(1);
        glfwWindowHint(GLFW_ALPHA_BITS, 8);
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        // GLFW applies hints to the next window created, so the 3.3 core profile has to be asked
        // for before glfwCreateWindow.
        if (sparkfield::ofProgrammableRendererWanted()) {
            glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
            glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
            glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        }
        glfw = glfwCreateWindow(newWidth, newHeight, "sparkfield-gl", nullptr, nullptr);
        if (!glfw) std::exit(1);
        glfwMakeContextCurrent(glfw);
        ofInitDrawingState();
        return;
    }
    char name[] = "sparkfield-gl";
    char* arguments[] = {name, nullptr};
    int count = 1;
    glutInit(&count, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(newWidth, newHeight);
    glutCreateWindow("");
    // GLUT needs a display callback for a window it shows, even though the tests draw outside it.
    glutDisplayFunc([] {});
    ofInitDrawingState();
}

void GlWindow::resizeWindow(int newWidth, int newHeight) {
    if (glfw) {
        glfwSetWindowSize(glfw, newWidth, newHeight);
        int framebufferWidth = 0, framebufferHeight = 0;
        // The size starts at 0 by 0, so a resize to a real size waits for events at least once. A
        // hundred waits of at most 0.05 s bound the loop to about five seconds, after which it
        // goes on without an error.
        for (int i = 0; i < 100 && (framebufferWidth != newWidth || framebufferHeight != newHeight); ++i) {
            glfwWaitEventsTimeout(0.05);
            glfwGetFramebufferSize(glfw, &framebufferWidth, &framebufferHeight);
        }
        glfwSwapBuffers(glfw);
    } else {
        glutReshapeWindow(newWidth, newHeight);
        for (int i = 0; i < 100 && glutGet(GLUT_WINDOW_WIDTH) != newWidth; ++i) glutMainLoopEvent();
        // The renderer resizes its buffers when a frame is presented.
        glutSwapBuffers();
    }
    width = newWidth;
    height = newHeight;
}
