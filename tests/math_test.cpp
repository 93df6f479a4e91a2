// The arithmetic of vectors and ranges, in tables of cases: the main paths, the edges (empty ranges, zero
// vectors, ranges given downwards) and the numbers that are no numbers.
#include <gtest/gtest.h>
#include <sparkfield/core/ofPoint.h>
#include <sparkfield/utils/ofMath.h>
#include <sparkfield/utils/ofRandom.h>

#include <cmath>
#include <limits>

namespace {

// NaN compares unequal even to itself, so a result that should be NaN is asked about with
// std::isnan and not compared with this.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// Compares z even for 2-D vectors. The margin takes up the rounding of roots, sines and cosines,
// which an exact comparison would not forgive.
void expectNear(const ofPoint& seen, const ofPoint& wanted) {
    EXPECT_NEAR(seen.x, wanted.x, 1e-5f);
    EXPECT_NEAR(seen.y, wanted.y, 1e-5f);
    EXPECT_NEAR(seen.z, wanted.z, 1e-5f);
}

}  // namespace

TEST(Vectors, AddSubtractAndScaleAsTwoDimensionalVectors) {
    // The sides 3 and 4 give a length of exactly 5, so the lengths below can be compared without a
    // margin.
    const ofxVec2f a(3, 4), b(1, -2);
    const ofxVec2f sum = a + b;  // a 2-D vector again, not only an ofPoint
    EXPECT_EQ(sum, ofxVec2f(4, 2));
    EXPECT_EQ(a - b, ofxVec2f(2, 6));
    EXPECT_EQ(a * 2.0f, ofxVec2f(6, 8));
    EXPECT_EQ(0.5f * a, ofxVec2f(1.5f, 2));
    EXPECT_EQ(a / 2.0f, ofxVec2f(1.5f, 2));
    EXPECT_EQ(-a, ofxVec2f(-3, -4));
    // Step by step: (1, 1) + (1, -2) = (2, -1), times 3 = (6, -3), less (1, 1) = (5, -4), halved =
    // (2.5, -2). Each step is exact in binary, hence the plain comparison.
    ofxVec2f moving(1, 1);
    moving += b;
    moving *= 3.0f;
    moving -= ofxVec2f(1, 1);
    moving /= 2.0f;
    EXPECT_EQ(moving, ofxVec2f(2.5f, -2));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.length(), 5.0f);
    EXPECT_EQ(a.lengthSquared(), 25.0f);
    // 3 * 1 + 4 * -2 = -5.
    EXPECT_EQ(a.dot(b), -5.0f);
    EXPECT_EQ(a.distance(ofxVec2f(0, 0)), 5.0f);
    expectNear(a.normalized(), ofxVec2f(0.6f, 0.8f));
    EXPECT_EQ(a.interpolated(b, 0.5f), ofxVec2f(2, 1));
    // A quarter turn clockwise on the window (y grows downwards): right becomes down.
    expectNear(ofxVec2f(1, 0).rotated(90), ofxVec2f(0, 1));
    EXPECT_EQ(ofxVec2f(1, 0).perpendicular(), ofxVec2f(0, 1));
    // The two products, 12 and -12, cancel without rounding.
    EXPECT_EQ(a.perpendicular().dot(a), 0.0f);
}

TEST(Vectors, WorkInThreeDimensionsAsPoints) {
    const ofPoint a(1, 2, 2), b(0, 0, 1);
    EXPECT_EQ(a + b, ofPoint(1, 2, 3));
    EXPECT_EQ(a.length(), 3.0f);
    EXPECT_EQ(a.dot(b), 2.0f);
    expectNear(a.normalized(), ofPoint(1.0f / 3, 2.0f / 3, 2.0f / 3));
    // The fraction 1 must land on b itself, with no rounding left over from a.
    EXPECT_EQ(a.interpolated(b, 1.0f), b);
    expectNear(ofPoint(0, 1, 7).rotated(-90), ofPoint(1, 0, 7));  // z kept
}

TEST(Vectors, HaveDefinedResultsForZeroAndNumbersThatAreNoNumbers) {
    // Dividing by a length of 0 would give NaN in each component; a zero vector has to come back
    // as zero instead.
    EXPECT_EQ(ofxVec2f().normalized(), ofxVec2f());
    EXPECT_EQ(ofPoint().normalized(), ofPoint());
    const ofxVec2f broken(notANumber, 1);
    EXPECT_TRUE(std::isnan(broken.length()));
    EXPECT_NE(broken, broken);  // NaN equals nothing
    EXPECT_EQ(ofxVec2f(infinity, 0).length(), infinity);
    EXPECT_TRUE(std::isnan(ofxVec2f(infinity, 0).normalized().x));  // infinity over infinity, as floats say
    // 1 / 0 is infinity for floats, but 0 / 0 is NaN, so only x is compared.
    const ofxVec2f divided = ofxVec2f(1, 0) / 0.0f;
    EXPECT_EQ(divided.x, infinity);
}

// One row of the ofMap table; name is printed when the row fails, and clamp holds the result
// between the output bounds, whichever of them is larger.
struct MapCase {
    const char* name;
    float value, inMin, inMax, outMin, outMax;
    bool clamp;
    float expected;
};

TEST(Ranges, MapClampLerpAndWrapAsTheirTablesSay) {
    // "middle" is 5/10 of the way, 100 + 0.5 * 100 = 150; "beyond" is 20/10, so 300 unless clamped
    // to 200. The clamped downward output reaches 1.5 and is held at 1, its larger bound.
    // "downward_input" is (2 - 10) / (0 - 10) = 0.8. An empty input range has no width to divide
    // by and gives outMin.
    const MapCase maps[] = {
        {"middle", 5, 0, 10, 100, 200, false, 150},         {"beyond", 20, 0, 10, 100, 200, false, 300},
        {"beyond_clamped", 20, 0, 10, 100, 200, true, 200}, {"downward_output_clamped", -5, 0, 10, 1, 0, true, 1},
        {"downward_input", 2, 10, 0, 0, 1, false, 0.8f},    {"empty_input", 7, 3, 3, 40, 50, false, 40},
    };
    for (const MapCase& c : maps)
        EXPECT_FLOAT_EQ(ofMap(c.value, c.inMin, c.inMax, c.outMin, c.outMax, c.clamp), c.expected) << c.name;
    // Clamping must not turn NaN into one of the bounds, which would hide a broken input.
    EXPECT_TRUE(std::isnan(ofMap(notANumber, 0, 1, 0, 1, true)));

    EXPECT_EQ(ofClamp(5, 0, 1), 1.0f);
    EXPECT_EQ(ofClamp(-5, 1, 0), 0.0f);  // bounds in either order
    EXPECT_EQ(ofClamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(ofClamp(infinity, 0, 1), 1.0f);
    EXPECT_TRUE(std::isnan(ofClamp(notANumber, 0, 1)));

    EXPECT_EQ(ofLerp(10, 20, 0.25f), 12.5f);
    // Fractions past 1 carry on along the line: 10 + 2 * 10 = 30.
    EXPECT_EQ(ofLerp(10, 20, 2), 30.0f);

    // Columns are value, two bounds and result. The upper bound is left out, so 360 wraps to 0.
    // -1e-8 + 360 rounds to 360 in a float and must still give 0. Bounds given downwards act as if
    // swapped, and an empty range gives its bound.
    const float wraps[][4] = {{370, 0, 360, 10},   {-10, 0, 360, 350}, {360, 0, 360, 0}, {5, 10, 0, 5},
                              {-1e-8f, 0, 360, 0}, {725, 0, 360, 5},   {3, 2, 2, 2}};
    for (const auto& w : wraps) EXPECT_FLOAT_EQ(ofWrap(w[0], w[1], w[2]), w[3]) << w[0] << " " << w[1] << " " << w[2];

    EXPECT_EQ(ofDist(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(ofDegToRad(180), 3.14159265f);
    EXPECT_FLOAT_EQ(ofRadToDeg(3.14159265f), 180.0f);
}

TEST(Ranges, RandomNumbersFallInsideTheirRangeGivenEitherWay) {
    // A fixed seed makes a failing draw come back on the next run.
    ofSeedRandom(7);
    for (int i = 0; i < 1000; ++i) {
        // The lower bound may be drawn and the upper may not, in either order. With one argument
        // the other bound is 0, so ofRandom(-2) lies in [-2, 0).
        const float inside = ofRandom(-3, 5), downward = ofRandom(5, -3), upTo = ofRandom(2), below = ofRandom(-2);
        EXPECT_TRUE(inside >= -3 && inside < 5) << inside;
        EXPECT_TRUE(downward >= -3 && downward < 5) << downward;
        EXPECT_TRUE(upTo >= 0 && upTo < 2) << upTo;
        EXPECT_TRUE(below >= -2 && below < 0) << below;
    }
    // Bounds further apart than a float spans still give finite draws inside them.
    const float widest = std::numeric_limits<float>::max();
    // widest - (-widest) overflows a float to infinity. A draw scaled by that width would be
    // infinite or NaN, and both fail the comparisons below.
    for (int i = 0; i < 1000; ++i) {
        const float across = ofRandom(-widest, widest), upward = ofRandom(widest, -widest);
        EXPECT_TRUE(across >= -widest && across < widest) << across;
        EXPECT_TRUE(upward >= -widest && upward < widest) << upward;
    }
    // Equal bounds take no draw: the sequence goes on unchanged.
    ofSeedRandom(9);
    // The same seed is set again after this draw, so the signed draw at the end matches only if
    // the two calls with equal bounds between them used up no number.
    const float first = ofRandomSigned();
    ofSeedRandom(9);
    EXPECT_EQ(ofRandom(4, 4), 4.0f);
    EXPECT_EQ(ofRandom(0), 0.0f);
    EXPECT_EQ(ofRandomSigned(), first);
}
