/*
 * Solves four limbs and then the head, starting each pass from one stored rest pose, so that no
 * turn adds up from frame to frame. Goals and weights stay as they were set until a listener or
 * other caller changes them.
 */
#include "engine/animation/humanoid_ik.h"

#include "engine/animation/two_bone_ik.h"
#include "engine/scene/transform.h"

namespace polvera {

void HumanoidIK::Solve() {
    if (!hasRest) CaptureRest();
    // Comes before the listeners and the blends. Without it a half-weight turn to 40 degrees would
    // give 20 in one pass, 30 in the next, and creep on to 40.
    RestoreRest();
    onIKPass.Raise();
    for (std::size_t i = 0; i < limbs.size(); ++i) SolveLimb(limbs[i], goals[i]);
    SolveLook();
}

void HumanoidIK::CaptureRest() {
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const Limb& limb = limbs[i];
        if (limb.upper) rests[i].upper = limb.upper->LocalRotation();
        if (limb.lower) rests[i].lower = limb.lower->LocalRotation();
        if (limb.end) rests[i].end = limb.end->LocalRotation();
    }
    if (head) headRest = head->LocalRotation();
    hasRest = true;
}

void HumanoidIK::RestoreRest() {
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        const Limb& limb = limbs[i];
        if (limb.upper) limb.upper->SetLocalRotation(rests[i].upper);
        if (limb.lower) limb.lower->SetLocalRotation(rests[i].lower);
        if (limb.end) limb.end->SetLocalRotation(rests[i].end);
    }
    if (head) head->SetLocalRotation(headRest);
}

void HumanoidIK::SolveLimb(const Limb& limb, const Goal& goal) const {
    if (!limb.upper || !limb.lower || !limb.end) return;
    if (goal.positionWeight > 0) {
        // Without a pole the limb bends the way it already does.
        const Vec3 pole = limb.pole ? limb.pole->Position()
                                    : limb.lower->Position() + (limb.lower->Position() - limb.upper->Position());
        ReachTwoBone(*limb.upper, *limb.lower, *limb.end, goal.position, pole, goal.positionWeight);
    }
    // After the reach, because turning the upper joints carries the end's rotation with them.
    if (goal.rotationWeight > 0) {
        limb.end->SetRotation(Slerp(limb.end->Rotation(), goal.rotation, goal.rotationWeight));
    }
}

void HumanoidIK::SolveLook() const {
    if (!head || lookAtWeight <= 0) return;
    const Vec3 toTarget = lookAt - head->Position();
    // A target on the head gives no direction to face.
    if (LengthSquared(toTarget) < 1e-8f) return;
    const Quat rest = head->Rotation();
    const Quat facing = FromToRotation(rest * kForward, toTarget) * rest;
    // The limit comes before the weight: a target 90 degrees off, with a limit of 60 and a weight
    // of 0.5, turns the head 30.
    const Quat turned = RotateTowards(rest, facing, maxLookAngle);
    head->SetRotation(Slerp(rest, turned, lookAtWeight));
}

}  // namespace polvera
