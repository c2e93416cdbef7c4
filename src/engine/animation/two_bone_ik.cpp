#include "engine/animation/two_bone_ik.h"

#include "engine/scene/transform.h"

namespace polvera {
namespace {

/// A limb is never quite straight, so that the bend keeps its side.
constexpr float kStraightest = 0.9995f;

/// A unit vector at right angles to `axis`, on the side of `towards`; any right angle when `towards` lies on it.
Vec3 BendDirection(Vec3 axis, Vec3 towards) {
    Vec3 side = towards - axis * Dot(towards, axis);
    if (LengthSquared(side) < 1e-10f) {
        side = Cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight);
    }
    return Normalized(side);
}

}  // namespace

TwoBonePose SolveTwoBone(Vec3 root, Vec3 mid, Vec3 end, Vec3 target, Vec3 pole) {
    const float upper = Distance(root, mid), lower = Distance(mid, end);
    if (upper < 1e-6f || lower < 1e-6f) return {mid, end};
    Vec3 toTarget = target - root;
    float reach = Length(toTarget);
    // A target on the root keeps the limb's present heading.
    const Vec3 axis = reach > 1e-6f ? toTarget / reach : Normalized(end - root + Vec3(0, 0, 1e-6f));
    reach = Clamp(reach, std::abs(upper - lower) + 1e-4f, (upper + lower) * kStraightest);
    // The law of cosines: how far along the axis the middle joint stands, and how far out towards the pole.
    const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const float out = std::sqrt(std::max(0.0f, upper * upper - along * along));
    const Vec3 bend = BendDirection(axis, pole - root);
    const Vec3 newMid = root + axis * along + bend * out;
    return {newMid, root + axis * reach};
}

void ReachTwoBone(Transform& upper, Transform& lower, Transform& end, Vec3 target, Vec3 pole, float positionWeight) {
    const Vec3 root = upper.Position(), mid = lower.Position(), tip = end.Position();
    const TwoBonePose pose = SolveTwoBone(root, mid, tip, Lerp(tip, target, Clamp01(positionWeight)), pole);
    upper.SetRotation(FromToRotation(mid - root, pose.mid - root) * upper.Rotation());
    const Vec3 movedTip = end.Position();
    lower.SetRotation(FromToRotation(movedTip - pose.mid, pose.end - pose.mid) * lower.Rotation());
}

}  // namespace polvera
