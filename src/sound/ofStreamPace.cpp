#include "ofStreamPace.h"

namespace sparkfield {

void ofStreamPace::restart(int frames, int framesPerSecond, int buffersAhead) {
    rate = framesPerSecond > 0 ? framesPerSecond : 1;
    const double held = static_cast<double>(buffersAhead + 1) * frames / rate;
    // A tenth of a second beyond what the device holds is later than any scheduling of a thread that has work; a
    // second and twice the device's buffering ahead is more than any device takes before it plays.
    behindLimit = 0.1 + held;
    aheadLimit = 1.0 + 2.0 * held;
    started = settled = false;
}

ofStreamPace::Verdict ofStreamPace::buffer(double nowSeconds, int frames) {
    // A device first takes buffers as fast as they come, until it holds enough, and may then wait a long time before
    // it plays (PulseAudio waits for a stream's first buffers, its sink may be starting): the pace is counted from
    // the first buffer on for running away, and from the first buffer the device waited for (half a buffer's time
    // after the one before) for falling behind.
    const double bufferSeconds = static_cast<double>(frames) / rate;
    if (!started || (!settled && nowSeconds - lastSeconds > bufferSeconds / 2)) {
        settled = started;
        started = true;
        startSeconds = nowSeconds;
        framesHanded = 0;
    }
    lastSeconds = nowSeconds;
    framesHanded += frames;
    const double ahead = framesHanded / rate - (nowSeconds - startSeconds);
    if (ahead > aheadLimit) return Verdict::runsAway;
    if (settled && ahead < -behindLimit) {
        startSeconds = nowSeconds;
        framesHanded = 0;
        return Verdict::fellBehind;
    }
    return Verdict::steady;
}

}  // namespace sparkfield
