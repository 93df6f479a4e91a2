// Noise: bounded, continuous, centred, and the same fixed values everywhere.
#include <gtest/gtest.h>
#include <sparkfield/utils/ofNoise.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Both functions take four coordinates whatever the dimension, and the lower ones ignore the rest.
// The loops below can so call every row alike.
struct Dimension {
    const char* name;
    std::function<float(float, float, float, float)> noise;
    std::function<float(float, float, float, float)> signedNoise;
};

// The table is built on the first call and kept until the program ends, so the reference stays
// valid for each test.
const std::vector<Dimension>& dimensions() {
    static const std::vector<Dimension> all = {
        {"1-D", [](float x, float, float, float) { return ofNoise(x); },
         [](float x, float, float, float) { return ofSignedNoise(x); }},
        {"2-D", [](float x, float y, float, float) { return ofNoise(x, y); },
         [](float x, float y, float, float) { return ofSignedNoise(x, y); }},
        {"3-D", [](float x, float y, float z, float) { return ofNoise(x, y, z); },
         [](float x, float y, float z, float) { return ofSignedNoise(x, y, z); }},
        {"4-D", [](float x, float y, float z, float w) { return ofNoise(x, y, z, w); },
         [](float x, float y, float z, float w) { return ofSignedNoise(x, y, z, w); }},
    };
    return all;
}

}  // namespace

TEST(Noise, StaysInItsRangeVariesAndIsCentred) {
    for (const Dimension& d : dimensions()) {
        SCOPED_TRACE(d.name);
        // low and high start at the opposite ends of the range, so that the samples pull them
        // apart.
        float low = 1, high = 0, sum = 0;
        const int samples = 20000;
        for (int i = 0; i < samples; ++i) {
            // t runs from -300 to about 442, so negative and positive coordinates are both
            // sampled. The other axes use slopes of their own, which keeps the path off the
            // diagonal.
            const float t = i * 0.0371f - 300.0f;
            const float n = d.noise(t, t * 0.7f + 3.1f, -t * 1.3f, t * 0.4f - 8);
            // ASSERT stops at the first value out of range instead of reporting thousands. A NaN
            // fails here too, before it can reach the sum.
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // The signed noise is the same noise stretched from 0..1 to -1..1: 0.75 becomes 0.5.
            EXPECT_NEAR(d.signedNoise(t, t * 0.7f + 3.1f, -t * 1.3f, t * 0.4f - 8), n * 2 - 1, 1e-6f);
            low = std::min(low, n);
            high = std::max(high, n);
            sum += n;
        }
        // A function that gave 0.5 everywhere would pass the range and the mean; these two limits
        // demand real variation.
        EXPECT_LT(low, 0.2f);
        EXPECT_GT(high, 0.8f);
        EXPECT_NEAR(sum / samples, 0.5f, 0.05f);
    }
}

TEST(Noise, NeighbouringPointsHaveNeighbouringValues) {
    // A step of 0.001 along every axis moves the value by little everywhere, simplex edges included.
    for (const Dimension& d : dimensions()) {
        SCOPED_TRACE(d.name);
        float largestStep = 0;
        for (int i = 0; i < 50000; ++i) {
            // Each axis moves at its own pace, z downwards, so the path crosses cells at changing
            // places.
            const float x = i * 0.00731f, y = i * 0.00517f + 0.3f, z = 2 - i * 0.00293f, w = i * 0.00111f;
            // Large enough to survive in a float: near x = 365, the far end of the path,
            // neighbouring floats are about 0.00003 apart.
            const float e = 0.001f;
            // Only the largest change is kept, so a single jump among the 50000 pairs is enough to
            // fail.
            largestStep =
                std::max(largestStep, std::fabs(d.signedNoise(x + e, y + e, z + e, w + e) - d.signedNoise(x, y, z, w)));
        }
        EXPECT_LT(largestStep, 0.03f);
    }
}

TEST(Noise, GivesTheSameFixedValuesEverywhereAndNaNForNoNumber) {
    // These numbers pin the noise itself: a change to its formula or tables that still passed the
    // tests above would show here. The margin leaves room for rounding that differs between
    // platforms.
    EXPECT_NEAR(ofSignedNoise(0.5f), -0.687392592f, 1e-6f);
    EXPECT_NEAR(ofSignedNoise(1.3f, 2.7f), 0.0534051843f, 1e-6f);
    EXPECT_NEAR(ofSignedNoise(0.1f, 0.2f, 0.3f), 0.157211751f, 1e-6f);
    EXPECT_NEAR(ofSignedNoise(0.4f, 1.5f, 2.6f, 3.7f), -0.453352273f, 1e-6f);
    // Both coordinates are exact in a float, so each platform starts from the same point, far out
    // and on both sides of zero.
    EXPECT_NEAR(ofSignedNoise(-1234.5f, 98765.25f), -0.389270008f, 1e-6f);
    // Huge coordinates wrap instead of overflowing.
    EXPECT_TRUE(std::isfinite(ofNoise(3e38f, -3e38f, 1e30f, 7)));
    // 3e38 + 3e38 is past the largest float, about 3.4e38, so even a sum of the coordinates would
    // be infinite; the result must be finite all the same.
    EXPECT_TRUE(std::isfinite(ofNoise(3e38f, 3e38f)));
    EXPECT_TRUE(std::isfinite(ofNoise(3e38f, 3e38f, 3e38f)));
    EXPECT_TRUE(std::isfinite(ofNoise(-3e38f, -3e38f, -3e38f, -3e38f)));
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isnan(ofNoise(notANumber)));
    // One infinite coordinate among good ones is enough for NaN, whichever its place or sign.
    EXPECT_TRUE(std::isnan(ofNoise(1, infinity)));
    EXPECT_TRUE(std::isnan(ofSignedNoise(1, 2, 3, -infinity)));
}
