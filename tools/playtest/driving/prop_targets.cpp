#include "playtest/driving/prop_targets.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/race/props/slalom_flags.h"

namespace polvera::playtest {
namespace {

/// Metres right of a slalom pole where the car means to go through.
constexpr float kGatePass = 4.6f;
/// A cone is aimed through more steeply than a gate: the share of the way beyond it.
constexpr float kThroughCone = 0.4f;

/// Whether the car has just gone past the thing, along its forward axis: it is a few metres beyond, not far off.
bool IsBehind(const Transform& thing, Vec3 carPosition) {
    const Vec3 local = thing.PointToLocal(carPosition);
    return local.z > 0.5f && local.z < 20 && std::abs(local.x) < 25;
}

}  // namespace

std::optional<PropTargets::Target> PropTargets::Next(Vec3 carPosition) {
    if (const SceneObject* gates = FindWithTag("SlalomFlagsContainer")) {
        const auto& list = gates->Get<DrawSlalomGate>().flagList;
        for (std::size_t tries = 0; tries < list.size(); ++tries, nextGate = (nextGate + 1) % list.size()) {
            const Transform& gate = *list[nextGate];
            const SlalomFlag& flag = gate.object.Get<SlalomFlag>();
            if (flag.IsOpen() && !IsBehind(gate, carPosition))
                return Target{gate.PointToWorld({kGatePass, 0, 0}), gate.Forward()};
        }
        return std::nullopt;
    }
    if (const SceneObject* cones = FindWithTag("ConeContainer")) {
        const std::vector<SceneObject*> all = cones->Children();
        for (std::size_t tries = 0; tries < all.size(); ++tries, nextCone = (nextCone + 1) % all.size()) {
            const SceneObject& cone = *all[nextCone];
            const Collider* collider = cone.Find<Collider>();
            if (collider && collider->IsEnabled() && !IsBehind(cone.transform, carPosition))
                return Target{cone.transform.Position(), cone.transform.Forward() * kThroughCone, false, false};
        }
        return std::nullopt;
    }
    // Through the middle of the drift gate, which asks only that the car be sliding.
    if (const SceneObject* gate = FindWithTag("PerfectDriftGate"); gate && gate->Parent()) {
        const Transform& frame = gate->Parent()->transform;
        return Target{frame.Position(), frame.Forward()};
    }
    if (const SceneObject* flags = FindWithTag("CaptureFlagContainer")) {
        for (const SceneObject* flag : flags->Children())
            if (flag->IsActive()) return Target{flag->transform.Position(), {}, true, true};
    }
    return std::nullopt;
}

}  // namespace polvera::playtest
