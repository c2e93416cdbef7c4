#pragma once

#include "engine/core/math.h"

namespace polvera {
class Transform;
}

// Two-bone inverse kinematics: an arm or a leg, from its root joint through the middle joint to its end.
namespace polvera {

/// Where the middle joint and the end go so that the end meets the target, the bones keep their lengths and the
/// middle joint bends towards the pole. A target out of reach is met as nearly as the straightened limb allows, and
/// one too close as nearly as the folded limb allows.
struct TwoBonePose {
    Vec3 mid;
    Vec3 end;
};
TwoBonePose SolveTwoBone(Vec3 root, Vec3 mid, Vec3 end, Vec3 target, Vec3 pole);

/// The limb's joints as transforms: `upper` at the root joint, `lower` at the middle joint, `end` at the end. Turns
/// `upper` and `lower` so that `end` reaches towards `target`. A weight below 1 aims at the point that share of the
/// way from where the end was to the target.
void ReachTwoBone(Transform& upper, Transform& lower, Transform& end, Vec3 target, Vec3 pole, float positionWeight = 1);

}  // namespace polvera
