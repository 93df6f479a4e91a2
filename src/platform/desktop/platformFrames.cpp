/*
 * Calls the tick forever, sleeping the milliseconds each call returns.
 */
#include "../platformFrames.h"

#include "../platformTime.h"

void sparkfield::platformRunFrames(FrameTick tick, void* context) {
    for (;;) platformSleepMillis(tick(context));
}
