#include "support/GlWindow.h"

#include <GL/freeglut.h>
#include <sparkfield/graphics/ofScreen.h>

void GlWindow::openWindow(int newWidth, int newHeight, int) {
    char name[] = "sparkfield-gl";
    char* arguments[] = {name, nullptr};
    int count = 1;
    glutInit(&count, arguments);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(newWidth, newHeight);
    glutCreateWindow("");
    glutDisplayFunc([] {});
    ofInitDrawingState();
    width = newWidth;
    height = newHeight;
}

void GlWindow::resizeWindow(int newWidth, int newHeight) {
    glutReshapeWindow(newWidth, newHeight);
    for (int i = 0; i < 100 && glutGet(GLUT_WINDOW_WIDTH) != newWidth; ++i) glutMainLoopEvent();
    // The renderer resizes its buffers when a frame is presented.
    glutSwapBuffers();
    width = newWidth;
    height = newHeight;
}
