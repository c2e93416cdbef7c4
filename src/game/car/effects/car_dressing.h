#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace polvera {

/// On a child of the car: the flames of a blow-off, a burst of a little over 0.3 s.
class ExhaustFire : public Component {
public:
    void DoFlameAnimation();
    int ExhaustCount() const { return exhaustCount; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine FlameBurst();
    void SetEmitting(bool emitting);

    std::vector<Ref<ParticleSystem>> flames;
    /// What switches each flame's emission; taken on the first frame, when the flames have settled.
    std::vector<Ref<ParticleSystem>> subEmissions;
    float flameTime = 0;  // s of the burst so far
    Color flameColor{1, 0, 0, 1};
    int exhaustCount = 0;
};

/// On the car's shadow rig: keeps the rig's world heading as the car turns, so that the shadow camera under it stays
/// aimed along the sun.
class ProxyShadowMoveWithCar : public Component {
public:
    /// The race camera calls it after it has moved.
    void RotateCarShadow();

private:
    void OnCreate() override;
    void OnEnable() override { _enabled = true; }
    void OnDisable() override { _enabled = false; }

    Ref<Transform> rootTransform;
    float carAngle = 0;  // degrees, the car's heading when the rig was made
    bool _enabled = false;
};

}  // namespace polvera
