/*
 * Smooths a frame rate from the milliseconds between completed frames.
 */
#include "ofFrameRateMeter.h"

namespace sparkfield {

void ofFrameRateMeter::frameCompleted(std::uint32_t nowMillis) {
    // The unsigned difference stays right across the counter's wrap.
    const double duration = static_cast<std::uint32_t>(nowMillis - previousMillis) / 1000.0;
    // Two frames in one millisecond leave the rate unchanged.
    if (duration > 0.00001) {
        const auto rate = static_cast<float>(1.0 / duration);
        smoothedRate = 0.9f * smoothedRate + 0.1f * rate;
    }
    lastDuration = duration;
    previousMillis = nowMillis;
    ++frames;
}

}  // namespace sparkfield
