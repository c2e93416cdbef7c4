/*
 * Checks the limb solver first as a plain function of points, then through a small body whose
 * shoulder, elbow and hand rest at the same points. The second half sets goals and weights on the
 * component, calls Solve by hand and reads the transforms. It solves the same body several times
 * in a row, which also shows that one solve leaves nothing behind for the next.
 */
#include "engine/animation/two_bone_ik.h"

#include "engine/animation/humanoid_ik.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using testing::FloatNear;

// An arm of 0.3 m and 0.25 m, straight along +z from the origin, its elbow to bend downwards.
constexpr Vec3 kRoot{0, 0, 0}, kMid{0, 0, 0.3f}, kEnd{0, 0, 0.55f}, kPole{0, -1, 0.3f};

struct ReachCase {
    const char* name;
    Vec3 target;
    /// How far the end stays from the target.
    float miss;
};

TEST(TwoBoneTest, KeepsTheBonesAndBendsTowardsThePole) {
    // The end can lie from 0.3 - 0.25 = 0.05 m to just under 0.55 m from the root. A target 1.118
    // m away is thus missed by 1.118 - 0.5497 = 0.568 m, and one 0.022 m away by about 0.028 m.
    const ReachCase cases[] = {
        {"in reach", {0.1f, 0.2f, 0.3f}, 0},
        {"just in reach, ahead", {0, 0, 0.5f}, 0},
        {"out of reach: straightened", {0, 0.5f, 1}, Length(Vec3(0, 0.5f, 1)) - 0.55f * 0.9995f},
        {"too close: folded", {0, 0.01f, 0.02f}, 0.05f - Length(Vec3(0, 0.01f, 0.02f))},
        {"behind the root", {0, 0.1f, -0.3f}, 0},
    };
    for (const ReachCase& each : cases) {
        SCOPED_TRACE(each.name);
        const TwoBonePose pose = SolveTwoBone(kRoot, kMid, kEnd, each.target, kPole);
        EXPECT_NEAR(Distance(kRoot, pose.mid), 0.3f, 1e-4f);
        EXPECT_NEAR(Distance(pose.mid, pose.end), 0.25f, 1e-4f);
        EXPECT_NEAR(Distance(pose.end, each.target), each.miss, 1e-3f);
        // The end lies on the line to the target, and the elbow to the pole's side of it.
        EXPECT_NEAR(Length(Cross(Normalized(pose.end - kRoot), Normalized(each.target - kRoot))), 0, 1e-3f);
        const Vec3 axis = Normalized(each.target - kRoot);
        // Without their part along the axis, the points tell how far they stand off the line. They
        // serve as vectors from the root only because kRoot is the origin.
        const Vec3 bend = pose.mid - axis * Dot(pose.mid, axis), toPole = kPole - axis * Dot(kPole, axis);
        // Stopping at 0.9995 of full length keeps even the straightened elbow about 9 mm off the
        // line.
        EXPECT_GT(Dot(bend, toPole), 0);
    }
}

TEST(TwoBoneTest, ATargetOnTheRootOrABoneOfNoLengthLeavesNoHoles) {
    // No direction leads from the root to itself, so finite numbers are asked for and not a
    // certain pose.
    const TwoBonePose onRoot = SolveTwoBone(kRoot, kMid, kEnd, kRoot, kPole);
    EXPECT_TRUE(IsFinite(onRoot.mid) && IsFinite(onRoot.end));
    const TwoBonePose flat = SolveTwoBone(kRoot, kRoot, kEnd, {0, 1, 0}, kPole);
    EXPECT_EQ(flat.end, kEnd);
    // A pole on the limb's own line still gives a bend.
    const TwoBonePose inLine = SolveTwoBone(kRoot, kMid, kEnd, {0, 0, 0.4f}, {0, 0, 2});
    EXPECT_NEAR(Distance(inLine.end, {0, 0, 0.4f}), 0, 1e-3f);
    EXPECT_GT(Distance(inLine.mid, {0, 0, 0.2f}), 0.05f);
}

// Offsets are local to the parent, so the hand needs kEnd - kMid below the elbow to rest at kEnd.
class HumanoidIKTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject& body = CreateObject("Body");
        ik = &body.Add<HumanoidIK>();
        SceneObject& shoulder = body.AddChild("Shoulder");
        SceneObject& elbow = shoulder.AddChild("Elbow");
        elbow.transform.SetLocalPosition(kMid);
        SceneObject& hand = elbow.AddChild("Hand");
        hand.transform.SetLocalPosition(kEnd - kMid);
        SceneObject& pole = body.AddChild("Pole");
        pole.transform.SetLocalPosition(kPole);
        ik->limbs[std::size_t(IKGoal::RightHand)] = {shoulder.transform, elbow.transform, hand.transform,
                                                     pole.transform};
        SceneObject& head = body.AddChild("Head");
        head.transform.SetLocalPosition({0, 0.5f, 0});
        ik->head = head.transform;
        this->hand = &hand.transform;
        this->head = &head.transform;
    }

    HumanoidIK* ik = nullptr;
    Transform* hand = nullptr;
    Transform* head = nullptr;
};

TEST_F(HumanoidIKTest, GoalsPullByTheirWeightsAndTheRestComesBackWithoutThem) {
    const Vec3 goal{0.1f, -0.2f, 0.35f};
    const Quat palm = Euler(0, 90, 0);
    ik->SetIKPosition(IKGoal::RightHand, goal);
    ik->SetIKRotation(IKGoal::RightHand, palm);
    ik->SetIKPositionWeight(IKGoal::RightHand, 1);
    ik->SetIKRotationWeight(IKGoal::RightHand, 1);
    ik->Solve();
    EXPECT_NEAR(Distance(hand->Position(), goal), 0, 1e-3f);
    EXPECT_NEAR(Angle(hand->Rotation(), palm), 0, 0.1f);

    ik->SetIKPositionWeight(IKGoal::RightHand, 0.5f);
    ik->SetIKRotationWeight(IKGoal::RightHand, 0);
    ik->Solve();
    // The halfway point is measured from the rest position, not from the last result, so Solve has
    // to begin at the rest pose each time.
    EXPECT_NEAR(Distance(hand->Position(), Lerp(kEnd, goal, 0.5f)), 0, 1e-3f);

    ik->SetIKPositionWeight(IKGoal::RightHand, 0);
    ik->Solve();
    EXPECT_NEAR(Distance(hand->Position(), kEnd), 0, 1e-5f);
}

TEST_F(HumanoidIKTest, TheHeadTurnsToLookButNoFurtherThanItsLimit) {
    ik->SetLookAtWeight(1);
    ik->SetLookAtPosition({1, 0.5f, 1});
    ik->Solve();
    EXPECT_NEAR(Angle(head->Forward(), Vec3(1, 0, 1)), 0, 0.1f);
    ik->SetLookAtPosition({0, 0.5f, -1});
    ik->Solve();
    // A target straight behind is 180 degrees away and can be approached from either side, so only
    // the size of the turn is compared.
    EXPECT_NEAR(Angle(head->Forward(), kForward), ik->maxLookAngle, 0.1f);
    ik->SetLookAtWeight(0);
    ik->Solve();
    EXPECT_NEAR(Angle(head->Rotation(), Quat()), 0, 0.01f);
}

}  // namespace
}  // namespace polvera
