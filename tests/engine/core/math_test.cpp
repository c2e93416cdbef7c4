/*
 * Pins down the conventions of the maths functions with worked directions and angles: axis signs
 * and rotation order, the range in which angles read back, clamping, and the results for
 * zero-length or opposite vectors. The tests share no state and can run in any order.
 */
#include "support/engine_test.h"

namespace polvera {
namespace {

TEST(Math, TurnsAreLeftHandedAndAppliedRollPitchYaw) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-6f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-6f));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp, 1e-6f));
    // Roll acts first, then pitch, then yaw: right goes to up, up to forward, forward back to
    // right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-6f));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
}

TEST(Math, EulerAnglesReadBackBetweenZeroAnd360) {
    // In the last case pitch is 90, where yaw and roll turn about one axis, so only 50 - 20 = 30
    // can be read back.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, -1}, {350, 270, 359}}, {{0, 720, 0}, {0, 0, 0}},
        {{0, 0, 180}, {0, 0, 180}},   {{90, 50, 20}, {90, 30, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.05f));
}

TEST(Math, InterpolationClampsAndTakesTheShortWayRound) {
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    EXPECT_EQ(InverseLerp(1, 0.25f, 0.1f), 1);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.5f), 0);
    EXPECT_NEAR(Angle(Lerp(Euler(0, 10, 0), Euler(0, 350, 0), 0.5f), Quat()), 0, 1e-3);
    EXPECT_NEAR(Angle(RotateTowards({}, Euler(0, 90, 0), 30), Euler(0, 30, 0)), 0, 1e-3);
}

TEST(Math, DegenerateDirectionsGiveNumbers) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(Angle(Vec3(0), kUp), 0);
    EXPECT_EQ(Project(kUp, Vec3(0)), Vec3(0));
    EXPECT_THAT(LookRotation(Vec3(0)) * kForward, IsNear(kForward, 1e-6f));
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-6f));
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp, 1e-6f));
}

}  // namespace
}  // namespace polvera
