#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class TireMarksRenderer;
class TireParticleEmitter;

/// What the tyres leave on one ground, for its entry in the ground material list.
struct GroundEffects {
    Ref<TireMarksRenderer> marks;
    Ref<TireParticleEmitter> smoke;
};

/// "Skidmarks Renderer" and "Smoke Emitter" under the scene's ground material manager.
GroundEffects AddGroundEffects(SceneObject& groundMaterialManager);

}  // namespace polvera
