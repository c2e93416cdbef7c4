#pragma once

#include "engine/core/random.h"
#include "engine/render/particle_system.h"

namespace polvera {

/// Emits the tyre smoke of every car on one ground into the particle system of its object, which emits nothing by
/// itself: puffs live longer the harder and the longer a tyre slides.
class TireParticleEmitter : public Component {
public:
    enum class Mode { PressureAndSkid, PressureAndVelocity };

    Mode mode = Mode::PressureAndSkid;
    /// Particles a second of one wheel. The quality tier sets it.
    float emissionRate = 10;
    /// 0..1 of a period by which each emission is moved at random.
    float emissionShuffle = 0;
    /// Seconds.
    float maxLifetime = 7;
    /// m/s of tyre and wheel speed where puffs begin and where they are longest (`PressureAndVelocity`).
    float minVelocity = 1;
    float maxVelocity = 15;
    float tireVelocityRatio = 0.5f;
    Color Color1 = kWhite;
    Color Color2 = Color{0.5f, 0.5f, 0.5f, 1};
    bool randomColor = false;

    /// Positions and velocities in the world; ratios 0..1. Returns the time at which the next particle is due, or -1.
    float EmitParticle(Vec3 position, Vec3 wheelVelocity, Vec3 tireVelocity, float pressureRatio, float intensityRatio,
                       float lastParticleTime);

private:
    void OnEnable() override;

    Ref<ParticleSystem> particles;
    Random random{0x5e0c};
};

}  // namespace polvera
