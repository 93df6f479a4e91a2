/*
 * Turns an environment variable into a draw listener that ends the program at the requested frame.
 */
#include "ofScriptedRun.h"

#include <Poco/FunctionDelegate.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "../core/ofCurrentWindow.h"
#include "../core/ofEvents.h"
#include "../core/ofExit.h"

namespace {

int framesBeforeExit = 0;

int framesAskedForByTheEnvironment() {
    const char* text = std::getenv("SPARKFIELD_EXIT_AFTER_FRAMES");
    if (!text || !*text) return 0;
    char* end = nullptr;
    // strtol sets errno only on failure, so a stale error would make a good number look bad.
    errno = 0;
    const long frames = std::strtol(text, &end, 10);
    if (*end || errno || frames < 1 || frames > INT_MAX) return 0;
    return static_cast<int>(frames);
}

// With N = 3, the third draw sees 2 completed frames, and 2 + 1 reaches 3.
void endAfterEnoughFrames(ofEventArgs&) {
    // Raised while the frame is drawn, before it counts as completed.
    if (ofFrameCount() + 1 >= framesBeforeExit) ofExit(0);
}

}  // namespace

void ofEndAfterFramesWhenAsked() {
    framesBeforeExit = framesAskedForByTheEnvironment();
    if (framesBeforeExit > 0) appEvents.drawEvent += Poco::delegate(endAfterEnoughFrames);
}
