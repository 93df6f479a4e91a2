/*
 * Waits until the X server has processed the requests sent so far, keeping queued events.
 */
#include "../platformDisplaySync.h"

#include <GL/glx.h>

void sparkfield::platformSyncWithDisplay() {
    if (Display* display = glXGetCurrentDisplay()) XSync(display, False);
}
