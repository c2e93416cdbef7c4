#include "scenes/cars/car_exhaust.h"

#include "engine/render/particle_system.h"
#include "game/car/effects/car_dressing.h"

namespace polvera {
namespace {

/// A short tongue of fire: white-hot at the pipe, orange, then a red wisp, carried with the car.
ParticleDefinition Flame() {
    return {
        .rate = 140,
        .lifetime = {0.07f, 0.14f},
        .size = {0.2f, 0.36f},
        .speed = {4, 7},
        .coneAngle = 8,
        .spin = {-180, 180},
        .stages = {{0, 0.5f, Color::Hex(0xFFF2C0)},
                   {0.3f, 1, Color::Hex(0xFF9A2A)},
                   {1, 1.4f, Color::Hex(0xE0301A, 0)}},
        .space = ParticleSpace::Local,
        .nearFade = 0.2f,
        .maxCount = 60,
    };
}

}  // namespace

void AddExhaustFlames(SceneObject& car, MaterialPtr glow) {
    SceneObject& exhaust = car.Child("Exhaust");
    for (SceneObject* pipe : exhaust.Children()) {
        SceneObject& flame = pipe->AddChild("Flame");
        // Particles leave along the object's z: out of the back of the car.
        flame.transform.SetLocalRotation(Euler(0, 180, 0));
        flame.Add<ParticleSystem>(Flame(), glow).isEmitting = false;
    }
    exhaust.Add<ExhaustFire>();
}

}  // namespace polvera
