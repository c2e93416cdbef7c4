#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace polvera {

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

/// A body's inverse-kinematics pass, after the frame's animation: each hand and foot reaches for its goal as far as its
/// weights say, and the head turns towards a point. Listeners of `onIKPass` set the goals and weights for the frame;
/// without them the body keeps the pose it had when the pass first ran.
class HumanoidIK : public Component {
public:
    /// Three joints from the body outwards, and a point that the middle joint bends towards.
    struct Limb {
        Ref<Transform> upper, lower, end;
        Ref<Transform> pole;
    };

    /// By IKGoal.
    std::array<Limb, 4> limbs;
    Ref<Transform> head;
    /// Degrees the head turns at most from its rest, towards the look-at point.
    float maxLookAngle = 60;

    Event<> onIKPass;

    void SetIKPosition(IKGoal goal, Vec3 position) { At(goal).position = position; }
    void SetIKRotation(IKGoal goal, Quat rotation) { At(goal).rotation = rotation; }
    void SetIKPositionWeight(IKGoal goal, float weight) { At(goal).positionWeight = Clamp01(weight); }
    void SetIKRotationWeight(IKGoal goal, float weight) { At(goal).rotationWeight = Clamp01(weight); }
    float GetIKPositionWeight(IKGoal goal) const { return goals[std::size_t(goal)].positionWeight; }
    float GetIKRotationWeight(IKGoal goal) const { return goals[std::size_t(goal)].rotationWeight; }
    void SetLookAtPosition(Vec3 position) { lookAt = position; }
    void SetLookAtWeight(float weight) { lookAtWeight = Clamp01(weight); }
    float GetLookAtWeight() const { return lookAtWeight; }

    /// Runs the pass now; the engine runs it after every frame's animation.
    void Solve();

private:
    struct Goal {
        Vec3 position{0};
        Quat rotation;
        float positionWeight = 0, rotationWeight = 0;
    };
    struct Rest {
        Quat upper, lower, end;
    };

    void OnLateFrame() override { Solve(); }
    Goal& At(IKGoal goal) { return goals[std::size_t(goal)]; }
    void CaptureRest();
    void RestoreRest();
    void SolveLimb(const Limb& limb, const Goal& goal) const;
    void SolveLook() const;

    std::array<Goal, 4> goals;
    std::array<Rest, 4> rests;
    Quat headRest;
    Vec3 lookAt{0};
    float lookAtWeight = 0;
    bool hasRest = false;
};

}  // namespace polvera
