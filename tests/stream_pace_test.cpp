// Whether a sound stream keeps its rate, on a clock of the test's own: a steady stream, a device that fills its
// buffering at once and waits before it plays, buffers that come later than they play, and a device gone.
#include <gtest/gtest.h>
#include <sparkfield/sound/ofStreamPace.h>

#include <vector>

namespace {

using Verdict = sparkfield::ofStreamPace::Verdict;

// Buffers of 441 frames at 44100 Hz (10 ms), the device holding 4 ahead: a gap is over 0.15 s behind, a device gone
// over 1.1 s ahead.
struct PaceCase {
    const char* name;
    std::vector<double> handedAt;  // seconds, one a buffer
    int gaps;                      // buffers said to have fallen behind
    bool runsAway;
};

std::vector<double> every(double first, double step, int count) {
    std::vector<double> times;
    for (int k = 0; k < count; ++k) times.push_back(first + step * k);
    return times;
}

std::vector<double> joined(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(StreamPace, SaysWhetherTheBuffersKeepTheStreamsRate) {
    const PaceCase cases[] = {
        {"steady at the rate", every(0, 0.01, 1000), 0, false},
        {"five at once, a long wait before the device plays, then steady",
         joined(every(0, 0, 5), every(2.0, 0.01, 300)), 0, false},
        {"a tenth slower than the rate: one gap in 200 buffers", every(0, 0.011, 200), 1, false},
        {"a stall of 0.4 s: one gap, then steady again", joined(every(0, 0.01, 10), every(0.5, 0.01, 100)), 1, false},
        {"a device gone: every buffer at once", every(0, 1e-5, 200), 0, true},
        {"gone after playing steadily", joined(every(0, 0.01, 100), every(1.0, 1e-5, 200)), 0, true},
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        sparkfield::ofStreamPace pace;
        pace.restart(441, 44100, 4);
        int gaps = 0;
        bool ranAway = false;
        for (const double at : c.handedAt) {
            const Verdict verdict = pace.buffer(at, 441);
            gaps += verdict == Verdict::fellBehind;
            ranAway = verdict == Verdict::runsAway;
            if (ranAway) break;
        }
        EXPECT_EQ(gaps, c.gaps);
        EXPECT_EQ(ranAway, c.runsAway);
    }
}
