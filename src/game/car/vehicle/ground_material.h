#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace polvera {

class TireMarksRenderer;
class TireParticleEmitter;

inline namespace Torvane {

enum class SurfaceType { Hard = 0, Soft = 1 };

/// How a physics material feels under the tyres.
struct GroundMaterial {
    /// Null stands for ground without a material.
    std::shared_ptr<const PhysicsMaterial> physicMaterial;
    float grip = 1;
    float drag = 0.1f;
    Ref<TireMarksRenderer> marksRenderer;
    Ref<TireParticleEmitter> particleEmitter;
    SurfaceType surfaceType = SurfaceType::Hard;
};

/// The scene's list of ground materials.
class GroundMaterialManager : public Component {
public:
    /// Fixed once the scene runs: the cars keep pointers to its entries.
    std::vector<GroundMaterial> groundMaterials;

    /// The first entry for this material, or null.
    const GroundMaterial* GetGroundMaterial(const PhysicsMaterial* physicMaterial) const;
};

}  // namespace Torvane
}  // namespace polvera
