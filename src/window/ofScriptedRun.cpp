/*
 * Turns the environment's frame limit into an int; unset, empty and rejected values all come back
 * as 0.
 */
#include "ofScriptedRun.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "../core/ofLog.h"

namespace sparkfield {

int ofScriptedFrameCount() {
    const char* text = std::getenv("SPARKFIELD_EXIT_AFTER_FRAMES");
    if (!text || !*text) return 0;
    char* end = nullptr;
    // strtol tells an overflow only through errno, so an older error must not linger; *end catches
    // trailing text, as in "3x".
    errno = 0;
    const long frames = std::strtol(text, &end, 10);
    if (*end || errno || frames < 1 || frames > INT_MAX) {
        ofLogf(OF_WARNING,
               "SPARKFIELD_EXIT_AFTER_FRAMES=\"%.40s\" is not a whole number of frames from 1 to %d; ignored", text,
               INT_MAX);
        return 0;
    }
    return static_cast<int>(frames);
}

}  // namespace sparkfield
