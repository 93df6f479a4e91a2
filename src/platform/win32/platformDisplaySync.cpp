#include "../platformDisplaySync.h"

// A window's messages wait in its thread's own queue, where the next poll finds them: nothing to wait for.
void sparkfield::platformSyncWithDisplay() {}
