#include "scenes/race/tire_effects.h"

#include "art/texture/effects.h"
#include "engine/render/particle_system.h"
#include "game/car/effects/tire_marks_renderer.h"
#include "game/car/effects/tire_particle_emitter.h"

namespace polvera {

namespace {

constexpr Color kRubber{0.05f, 0.045f, 0.04f, 0.85f};
constexpr Color kSmoke{0.93f, 0.93f, 0.95f, 1};

/// Puffs that billow out of the tyre, swell to a broad, slow cloud and thin away; they hug the road at first.
ParticleDefinition TireSmoke() {
    return {
        .stages = {{0, 1.4f, kWhite.WithAlpha(0)},
                   {0.05f, 2.4f, kWhite.WithAlpha(0.85f)},
                   {0.3f, 5.0f, kWhite.WithAlpha(0.7f)},
                   {0.7f, 7.5f, kWhite.WithAlpha(0.35f)},
                   {1, 9, kWhite.WithAlpha(0)}},
        .acceleration = {0, 0.3f, 0},
        .drag = 1.6f,
        .isOnGround = true,
        .sheetSide = art::kSmokeSheetSide,
        .maxScreens = 4,
        .maxCount = 1600,
    };
}

}  // namespace

GroundEffects AddGroundEffects(SceneObject& groundMaterialManager) {
    SceneObject& marks = groundMaterialManager.AddChild("Skidmarks Renderer");
    marks.SetActive(false);  // so that its mesh is made with the material
    auto& renderer = marks.Add<TireMarksRenderer>();
    renderer.material = std::make_shared<Material>("Skidmarks", Shader::Blended, kRubber, art::TyreMarkTexture());
    marks.SetActive(true);

    SceneObject& smoke = groundMaterialManager.AddChild("Smoke Emitter");
    smoke.Add<ParticleSystem>(TireSmoke(),
                              std::make_shared<Material>("Tyre Smoke", Shader::Smoke, kSmoke, art::SmokeTexture()));
    auto& emitter = smoke.Add<TireParticleEmitter>();
    // Puffs a second from each rear tyre: a drift of a few seconds leaves a cloud behind the car.
    emitter.emissionRate = 24;
    emitter.Color1 = kWhite;
    emitter.Color2 = Color{0.82f, 0.82f, 0.85f, 1};
    emitter.randomColor = true;
    return {&renderer, &emitter};
}

}  // namespace polvera
