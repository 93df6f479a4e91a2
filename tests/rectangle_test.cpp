// Rectangles: points inside, overlaps with rectangles and circles, intersections and unions, in tables that take in
// negative sizes, edges that only touch and numbers that are no numbers.
#include <gtest/gtest.h>
#include <sparkfield/utils/ofRectangle.h>

#include <limits>

namespace {

// Ordered comparisons with NaN are false, so a test phrased as "not outside" would let it through
// where "within" would not; the rows using it pin the answer to false.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

}  // namespace

TEST(Rectangles, PointsInsideCountFromTheLeftAndTopEdgesUpToTheOthers) {
    const ofRectangle rect(10, 20, 30, 40);
    struct Case {
        float x, y;
        bool inside;
    };
    // The rectangle covers 10 <= x < 40 and 20 <= y < 60, so x = 40 and y = 60 are already
    // outside.
    for (const Case& c : {Case{10, 20, true}, Case{39.99f, 59.99f, true}, Case{40, 30, false}, Case{20, 60, false},
                          Case{9.99f, 30, false}, Case{notANumber, 30, false}, Case{infinity, 30, false}}) {
        EXPECT_EQ(rect.inside(c.x, c.y), c.inside) << c.x << ", " << c.y;
        // The same area given from its other corner.
        EXPECT_EQ(ofRectangle(40, 60, -30, -40).inside(ofPoint(c.x, c.y)), c.inside) << c.x << ", " << c.y;
    }
}

TEST(Rectangles, OverlapsIntersectionsAndUnions) {
    const ofRectangle a(0, 0, 10, 10);
    struct Case {
        ofRectangle other;
        bool overlaps;
        ofRectangle intersection, unionRect;
    };
    // Worked through for the first row: the spans 0 to 10 and 5 to 15 share 5 to 10 and together
    // reach from 0 to 15. Without an overlap the intersection equals a default rectangle, while
    // the union still spans the gap.
    const Case cases[] = {
        {ofRectangle(5, 5, 10, 10), true, ofRectangle(5, 5, 5, 5), ofRectangle(0, 0, 15, 15)},
        {ofRectangle(2, 2, 3, 3), true, ofRectangle(2, 2, 3, 3), ofRectangle(0, 0, 10, 10)},
        {ofRectangle(10, 0, 5, 5), false, ofRectangle(), ofRectangle(0, 0, 15, 10)},  // only touching
        {ofRectangle(20, 20, 5, 5), false, ofRectangle(), ofRectangle(0, 0, 25, 25)},
        {ofRectangle(15, 15, -10, -10), true, ofRectangle(5, 5, 5, 5), ofRectangle(0, 0, 15, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.other.x << " " << c.other.y << " " << c.other.width);
        // Asked both ways round, since the answer must not depend on which rectangle is the
        // receiver.
        EXPECT_EQ(a.intersects(c.other), c.overlaps);
        EXPECT_EQ(c.other.intersects(a), c.overlaps);
        EXPECT_EQ(a.getIntersection(c.other), c.intersection);
        EXPECT_EQ(a.getUnion(c.other), c.unionRect);
    }
    EXPECT_FALSE(a.intersects(ofRectangle(notANumber, 0, 5, 5)));
    EXPECT_EQ(a.getIntersection(ofRectangle(notANumber, 0, 5, 5)), ofRectangle());
}

TEST(Rectangles, CirclesOverlapWhenNearerThanTheirRadius) {
    const ofRectangle rect(0, 0, 100, 50);
    struct Case {
        float x, y, radius;
        bool overlaps;
    };
    // Distance runs from the centre to the nearest point of the rectangle and must be less than
    // the radius: (110, 25) is 10 from (100, 25). The radius 0 row needs more than that, as 0 < 0
    // is false, yet a centre inside counts.
    const Case cases[] = {
        {50, 25, 1, true},      // centre inside
        {50, 25, 0, true},      // a point inside
        {110, 25, 11, true},    // beside the right edge
        {110, 25, 10, false},   // touching it
        {-3, -4, 5.01f, true},  // off the top-left corner: the corner is 5 away
        {-3, -4, 4.99f, false}, {150, 100, 10, false}, {notANumber, 25, 100, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rect.intersectsCircle(ofPoint(c.x, c.y), c.radius), c.overlaps)
            << c.x << ", " << c.y << " r " << c.radius;
}

TEST(Rectangles, CentreAreaAndScalingAboutTheCentre) {
    ofRectangle rect(10, 10, 20, 40);
    EXPECT_EQ(rect.getCenter(), ofPoint(20, 30));
    EXPECT_EQ(rect.getArea(), 800.0f);
    // A negative width does not make the area negative.
    EXPECT_EQ(ofRectangle(10, 10, -20, 40).getArea(), 800.0f);
    // The centre (20, 30) stays put: the size becomes 40 by 80, so the corner moves to 20 - 20 and
    // 30 - 40.
    rect.scaleFromCenter(2);
    EXPECT_EQ(rect, ofRectangle(0, -10, 40, 80));
    // Separate factors apply to the already scaled rectangle: the width halves to 20, the height
    // stays 80.
    rect.scaleFromCenter(0.5f, 1);
    EXPECT_EQ(rect, ofRectangle(10, -10, 20, 80));
    EXPECT_EQ(ofRectangle::fromCenter(ofPoint(5, 5), 4, 2), ofRectangle(3, 4, 4, 2));
    EXPECT_EQ(ofRectangle(40, 60, -30, -40).standardized(), ofRectangle(10, 20, 30, 40));
}
