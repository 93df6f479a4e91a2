#pragma once
// Whether a sound stream keeps the pace of its rate: the frames its buffers hand over against the time that passes
// on a steady clock. A device plays at its rate, so a stream whose buffers come much faster has lost its device (a
// sound server gone: its back-end calls back at once, for ever), and one whose buffers come slower left gaps.
namespace sparkfield {

class ofStreamPace {
public:
    enum class Verdict {
        steady,      // within what the device's buffering allows
        fellBehind,  // later than the device's buffering covers: a gap; the count starts again from here
        runsAway,    // ahead of the device by far more than it can hold: no device is playing
    };

    // A stream that buffers `buffersAhead` buffers of `frames` frames at `rate` frames a second; the next buffer is
    // the first of a run (after a setup or a start).
    void restart(int frames, int rate, int buffersAhead);
    // A buffer of `frames` frames handed over at `nowSeconds`.
    Verdict buffer(double nowSeconds, int frames);

private:
    int rate = 1;
    double behindLimit = 0, aheadLimit = 0;
    bool started = false, settled = false;
    double startSeconds = 0, lastSeconds = 0, framesHanded = 0;
};

}  // namespace sparkfield
