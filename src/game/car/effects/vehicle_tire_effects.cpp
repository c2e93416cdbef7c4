/*
 * Feeds skid marks and smoke from the wheel data of the car's controller. OnFrame keeps one
 * TireFxData for each wheel, and the update methods store in it what the renderer and emitter
 * return, so that the next frame can continue the same chain of marks and the same emission
 * timing. A change of ground, or leaving it, restarts both, while the accumulated slip time lives
 * on and merely decays.
 */
#include "game/car/effects/vehicle_tire_effects.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/car/effects/tire_marks_renderer.h"
#include "game/car/effects/tire_particle_emitter.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {

namespace {

constexpr std::size_t kFirstRearWheel = 2;

// Marks stay where they are laid in the world, so ground with a body of its own, which could move
// away from under them, takes none.
bool OnStaticGround(const WheelData& wheel) {
    return wheel.grounded && wheel.hit.collider && !wheel.hit.collider->Body();
}

}  // namespace

void VehicleTireEffects::OnEnable() {
    m_vehicle = object.FindInParents<VehicleController>();
    if (m_vehicle) m_vehicle->computeExtendedTireData = true;
}

void VehicleTireEffects::OnFrame() {
    if (!m_vehicle) return;
    const auto& wheels = m_vehicle->wheelData();
    if (wheels.size() != m_fxData.size()) m_fxData.assign(wheels.size(), {});
    if (!tireEffectsOnlyFromRearWheel) return;
    for (std::size_t i = kFirstRearWheel; i < wheels.size(); ++i) {
        if (isSkidmarksEnabled) UpdateTireMarks(wheels[i], m_fxData[i]);
        UpdateTireParticles(wheels[i], m_fxData[i]);
    }
}

void VehicleTireEffects::UpdateTireMarks(const WheelData& wheel, TireFxData& fx) {
    // The wait applies to a running chain on the ground. With an interval of 0.02 s and frames of
    // 0.008 s, three calls add up to 0.024 and the fourth lays the mark; a wheel in the air goes
    // on below at once, which ends its chain.
    if (fx.lastMarksIndex != -1 && wheel.grounded && fx.marksDelta < updateInterval) {
        fx.marksDelta += Time::Delta();
        return;
    }
    const float dt = fx.marksDelta > 0 ? fx.marksDelta : Time::Delta();
    fx.marksDelta = 0;
    if (!OnStaticGround(wheel)) {
        fx.lastMarksIndex = -1;
        return;
    }
    const Ref<TireMarksRenderer> renderer = wheel.groundMaterial ? wheel.groundMaterial->marksRenderer : nullptr;
    // An index has meaning only in the ring of the renderer that returned it, so another renderer
    // needs a new chain.
    if (renderer != fx.lastRenderer) {
        fx.lastRenderer = renderer;
        fx.lastMarksIndex = -1;
    }
    if (!renderer) return;
    // At an intensity of 1, a downforce ratio of 1 gives 0.5, and 2 or more gives full pressure.
    const float pressure = Clamp01(intensity * wheel.downforceRatio * 0.5f);
    const float skid = InverseLerp(minSlip, maxSlip, wheel.combinedTireSlip);
    const Transform& at = wheel.collider->transform;
    // The mark leads by the time since the last one, so that marks of a fast car meet.
    const Vec3 position = wheel.rayHit.point - at.Right() * wheel.collider->center.x + wheel.velocity * dt;
    fx.lastMarksIndex = renderer->AddMark(position, wheel.rayHit.normal, pressure, skid, tireWidth, fx.lastMarksIndex);
}

void VehicleTireEffects::DecaySlip(TireFxData& fx) const {
    fx.slipTime = std::max(0.0f, fx.slipTime - Time::Delta());
}

void VehicleTireEffects::UpdateTireParticles(const WheelData& wheel, TireFxData& fx) {
    if (!wheel.grounded) {
        fx.lastParticleTime = -1;
        DecaySlip(fx);
        return;
    }
    const Ref<TireParticleEmitter> emitter = wheel.groundMaterial ? wheel.groundMaterial->particleEmitter : nullptr;
    if (emitter != fx.lastEmitter) {
        fx.lastEmitter = emitter;
        fx.lastParticleTime = -1;
    }
    if (!emitter) {
        DecaySlip(fx);
        return;
    }
    const Transform& at = wheel.collider->transform;
    const Vec3 position = wheel.rayHit.point + at.Up() * tireWidth * 0.5f + random.InsideUnitSphere() * tireWidth;
    const float pressure = Clamp01(wheel.downforceRatio);
    const float slip = InverseLerp(minSlip, maxSlip, wheel.combinedTireSlip);
    if (slip > 0) {
        // Full pressure and full slip add one second per second; a lighter load or a milder slide
        // builds up more slowly.
        fx.slipTime += pressure * slip * Time::Delta();
    } else {
        fx.slipTime -= Time::Delta();
    }
    // The cap lies above the point of thickest smoke: from 10 s a tyre can roll for 4 s and still
    // have its full build-up when it slides again.
    fx.slipTime = Clamp(fx.slipTime, 0, limitIntensityTime);
    const float buildUp = InverseLerp(minIntensityTime, maxIntensityTime, fx.slipTime);
    fx.lastParticleTime = emitter->EmitParticle(position, wheel.velocity, at.Forward() * wheel.tireSlip.y, pressure,
                                                slip * buildUp, fx.lastParticleTime);
}

}  // namespace Torvane
}  // namespace polvera
