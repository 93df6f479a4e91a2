#pragma once
/// @file
/// The frame-rate measurement of a window: each completed frame hands over a steady clock's millisecond reading; the
/// meter keeps the last frame's duration and a rate smoothed with weight 0.1 for the newest frame. Durations are whole
/// milliseconds taken modulo 2^32, so they stay exact however long the program runs, across the clock's wrap as well.
/// Two frames within one millisecond leave the rate alone and last 0 seconds.
#include <cstdint>

namespace sparkfield {

class ofFrameRateMeter {
public:
    void frameCompleted(std::uint32_t nowMillis);
    /// The measurement starts again from a target rate (setting a target frame rate does this).
    void startFrom(float framesPerSecond) { smoothedRate = framesPerSecond; }

    float rate() const { return smoothedRate; }
    double lastFrameSeconds() const { return lastDuration; }
    int framesCompleted() const { return frames; }

private:
    std::uint32_t previousMillis = 0;
    float smoothedRate = 60.0f;
    double lastDuration = 0.0;
    int frames = 0;
};

}  // namespace sparkfield
