// The 3-D maths a program and the cameras build on: cross products, matrices that translate, turn, scale, look and
// project, their inverses, and quaternions composed, applied and interpolated, in tables of cases with their edges
// (axes of length 0, singular matrices, opposite quaternions).
#include <gtest/gtest.h>
#include <sparkfield/core/ofPoint.h>
#include <sparkfield/utils/ofMatrix4x4.h>
#include <sparkfield/utils/ofQuaternion.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

void expectNear(const ofPoint& seen, const ofPoint& wanted, float tolerance = 1e-5f) {
    EXPECT_NEAR(seen.x, wanted.x, tolerance);
    EXPECT_NEAR(seen.y, wanted.y, tolerance);
    EXPECT_NEAR(seen.z, wanted.z, tolerance);
}

void expectNear(const ofMatrix4x4& seen, const ofMatrix4x4& wanted, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(seen.m[i], wanted.m[i], tolerance) << "entry " << i;
}

}  // namespace

TEST(Vectors3D, CrossProductsFollowTheRightHandRule) {
    struct Case {
        ofPoint a, b, cross;
    };
    for (const Case& c : std::vector<Case>{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                                           {{2, 0, 0}, {0, 3, 0}, {0, 0, 6}},
                                           {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},  // parallel
                                           {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}}})
        EXPECT_EQ(c.a.cross(c.b), c.cross);
}

TEST(Matrices, TransformPointsAsTheirMakersSay) {
    struct Case {
        const char* name;
        ofMatrix4x4 matrix;
        ofPoint point, wanted;
    };
    const std::vector<Case> cases = {
        {"translation", ofMatrix4x4::translation(1, 2, 3), {1, 1, 1}, {2, 3, 4}},
        {"scaling", ofMatrix4x4::scaling(2, 3, 4), {1, 1, 1}, {2, 3, 4}},
        {"a quarter turn about z", ofMatrix4x4::rotation(90, 0, 0, 1), {1, 0, 0}, {0, 1, 0}},
        {"a quarter turn about x", ofMatrix4x4::rotation(90, 1, 0, 0), {0, 1, 0}, {0, 0, 1}},
        {"about an axis not of length 1", ofMatrix4x4::rotation(90, 0, 5, 0), {0, 0, 1}, {1, 0, 0}},
        {"about an axis of length 0", ofMatrix4x4::rotation(90, 0, 0, 0), {1, 2, 3}, {1, 2, 3}},
        {"by a quaternion", ofMatrix4x4::rotation(ofQuaternion::fromAxisAngle(90, {0, 0, 1})), {1, 0, 0}, {0, 1, 0}},
        {"translation after turning",
         ofMatrix4x4::translation(10, 0, 0) * ofMatrix4x4::rotation(90, 0, 0, 1),
         {1, 0, 0},
         {10, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(c.matrix * c.point, c.wanted);
    }
}

TEST(Matrices, TheTransformCallsMultiplyOnTheRightAsTheirMakersDo) {
    ofMatrix4x4 built;
    built.translate(1, 2, 3);
    built.rotate(30, 0, 1, 0);
    built.rotate(ofQuaternion::fromAxisAngle(45, {1, 0, 0}));
    built.scale(2, 2, 2);
    expectNear(built, ofMatrix4x4::translation(1, 2, 3) * ofMatrix4x4::rotation(30, 0, 1, 0) *
                          ofMatrix4x4::rotation(45, 1, 0, 0) * ofMatrix4x4::scaling(2, 2, 2));
}

TEST(Matrices, AnInverseUndoesItsMatrixAndASingularOneHasNone) {
    const ofMatrix4x4 m =
        ofMatrix4x4::translation(3, -2, 5) * ofMatrix4x4::rotation(37, 1, 2, 3) * ofMatrix4x4::scaling(2, 0.5f, 4);
    ASSERT_TRUE(m.invertible());
    expectNear(m * m.inverse(), ofMatrix4x4::identity());
    expectNear(m.inverse() * (m * ofPoint(1, 2, 3)), ofPoint(1, 2, 3), 1e-4f);
    const ofMatrix4x4 perspective = ofMatrix4x4::perspective(60, 16.0 / 9.0, 1, 100);
    expectNear(perspective.inverse() * (perspective * ofPoint(3, 2, -10)), ofPoint(3, 2, -10), 1e-3f);
    // A scale of 1e-39 (a float, only just) would be undone by one of 1e39, which no float holds.
    for (const ofMatrix4x4& singular : {ofMatrix4x4::scaling(1, 0, 1), ofMatrix4x4::scaling(1e-39f, 1, 1)}) {
        EXPECT_FALSE(singular.invertible());
        EXPECT_EQ(singular.inverse(), ofMatrix4x4::identity());
    }
    EXPECT_EQ(m.transposed().transposed(), m);
    EXPECT_EQ(m.transposed().m[1], m.m[4]);
}

// The eye at +z looking at the origin sees the origin straight ahead, 10 away along its -z; its x is the world's x.
TEST(Matrices, LookAtPutsTheTargetAheadOfTheEye) {
    const ofMatrix4x4 view = ofMatrix4x4::lookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    expectNear(view * ofPoint(0, 0, 0), {0, 0, -10});
    expectNear(view * ofPoint(1, 0, 0), {1, 0, -10});
    const ofMatrix4x4 fromTheSide = ofMatrix4x4::lookAt({10, 0, 0}, {0, 0, 0}, {0, 1, 0});
    expectNear(fromTheSide * ofPoint(0, 0, 0), {0, 0, -10});
    expectNear(fromTheSide * ofPoint(0, 0, 1), {-1, 0, -10});  // the world's +z on the eye's left
    EXPECT_EQ(ofMatrix4x4::lookAt({1, 1, 1}, {1, 1, 1}, {0, 1, 0}), ofMatrix4x4::identity());
    EXPECT_EQ(ofMatrix4x4::lookAt({0, 5, 0}, {0, 0, 0}, {0, 1, 0}), ofMatrix4x4::identity());
}

TEST(Matrices, ProjectionsMapTheirNearAndFarPlanesToTheDepthRange) {
    const ofMatrix4x4 perspective = ofMatrix4x4::perspective(90, 2, 1, 100);
    EXPECT_NEAR((perspective * ofPoint(0, 0, -1)).z, -1.0f, 1e-5f);
    EXPECT_NEAR((perspective * ofPoint(0, 0, -100)).z, 1.0f, 1e-5f);
    expectNear(perspective * ofPoint(2, 1, -1), {1, 1, -1});  // the corner of the near plane
    const ofMatrix4x4 ortho = ofMatrix4x4::orthographic(0, 200, 0, 100, 1, 11);
    expectNear(ortho * ofPoint(200, 100, -1), {1, 1, -1});
    expectNear(ortho * ofPoint(0, 0, -11), {-1, -1, 1});
    // The window's projection: depth from 1 behind the eye to 1 in front, no negative zero.
    const ofMatrix4x4 window = ofMatrix4x4::orthographic(0, 640, 480, 0);
    EXPECT_EQ(window.m[10], -1.0f);
    EXPECT_FALSE(std::signbit(window.m[14]));
}

TEST(Quaternions, ComposeTurnPointsAndInvert) {
    const ofQuaternion aboutZ = ofQuaternion::fromAxisAngle(90, {0, 0, 1});
    const ofQuaternion aboutX = ofQuaternion::fromAxisAngle(90, {1, 0, 0});
    expectNear(aboutZ.rotated({1, 0, 0}), {0, 1, 0});
    expectNear((aboutX * aboutZ).rotated({1, 0, 0}), aboutX.rotated(aboutZ.rotated({1, 0, 0})));
    expectNear(aboutZ.inverse().rotated(aboutZ.rotated({1, 2, 3})), {1, 2, 3});
    EXPECT_NEAR(aboutZ.angleDegrees(), 90.0f, 1e-4f);
    expectNear(aboutZ.axis(), {0, 0, 1});
    expectNear(ofQuaternion::fromAxisAngle(-90, {0, 0, 1}).axis(), {0, 0, -1});
    // An axis of length 0 or not finite turns nothing; a quaternion of length 0 normalises to no rotation.
    for (const ofPoint& axis : {ofPoint(0, 0, 0), ofPoint(std::numeric_limits<float>::quiet_NaN(), 0, 0)})
        expectNear(ofQuaternion::fromAxisAngle(90, axis).rotated({1, 2, 3}), {1, 2, 3});
    EXPECT_EQ(ofQuaternion(0, 0, 0, 0).normalized().w, 1.0f);
}

TEST(Quaternions, SlerpGoesTheShorterWayAtAnEvenSpeed) {
    const ofQuaternion none, quarter = ofQuaternion::fromAxisAngle(90, {0, 0, 1});
    expectNear(none.slerp(quarter, 0.5f).rotated({1, 0, 0}), {std::sqrt(0.5f), std::sqrt(0.5f), 0});
    expectNear(none.slerp(quarter, 0.0f).rotated({1, 0, 0}), {1, 0, 0});
    expectNear(none.slerp(quarter, 1.0f).rotated({1, 0, 0}), {0, 1, 0});
    // The same rotation as its negation: still the short way, a quarter of 90 degrees a quarter of the way.
    const ofQuaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    EXPECT_NEAR(none.slerp(negated, 0.25f).angleDegrees(), 22.5f, 1e-3f);
    // Nearly equal rotations interpolate without dividing by a vanishing sine.
    const ofQuaternion tiny = ofQuaternion::fromAxisAngle(0.001f, {0, 1, 0});
    EXPECT_NEAR(none.slerp(tiny, 0.5f).angleDegrees(), 0.0005f, 1e-3f);
}
