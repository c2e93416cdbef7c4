/*
 * Turns the time since a wheel's last emission into a number of smoke puffs. The caller keeps that
 * time and passes it back on the next call, so one emitter can serve many wheels without storing
 * anything for them.
 */
#include "game/car/effects/tire_particle_emitter.h"

#include "engine/core/time.h"

namespace polvera {

void TireParticleEmitter::OnEnable() {
    particles = object.Find<ParticleSystem>();
    if (!particles) return;
    particles->isEmitting = false;
    particles->Clear();
}

float TireParticleEmitter::EmitParticle(Vec3 position, Vec3 wheelVelocity, Vec3 tireVelocity, float pressureRatio,
                                        float intensityRatio, float lastParticleTime) {
    if (!IsRunning() || !particles || emissionRate <= 0) return -1;
    const float now = Time::Now();
    // A negative time starts afresh one period back, 0.1 s at a rate of 10, so the first puff need
    // not wait.
    if (lastParticleTime < 0) lastParticleTime = now - 1 / emissionRate;
    const int count = int((now - lastParticleTime) * emissionRate);
    // The unchanged time lets short frames add up to a whole period.
    if (count < 1) return lastParticleTime;

    const float lifetime =
        mode == Mode::PressureAndSkid
            ? maxLifetime * pressureRatio * intensityRatio
            : maxLifetime * pressureRatio *
                  InverseLerp(minVelocity, maxVelocity, Length(tireVelocity) + Length(wheelVelocity));
    if (lifetime <= 0) return -1;

    for (int i = 0; i < count; ++i) {
        Particle particle{
            .position = position,
            .velocity = wheelVelocity * 0.9f + tireVelocity * tireVelocityRatio,
            .lifetime = lifetime * random.Range(0.2f, 0.8f),
        };
        // Half of maxLifetime gives a size of 0.4 to 0.7.
        particle.size = particle.lifetime / maxLifetime * random.Range(0.8f, 1.4f);
        particle.rotation = random.Range(0, 360);
        particle.color = randomColor ? Lerp(Color1, Color2, random.Value()) : Color1;
        particle.seed = std::uint32_t(random.Int(0, 20000));
        particles->Emit(particle);
    }
    // Counting restarts from about now, so a leftover fraction of a period is dropped.
    return now + random.Range(-emissionShuffle, emissionShuffle) / emissionRate;
}

}  // namespace polvera
