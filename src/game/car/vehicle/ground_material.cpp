/*
 * Finds a ground entry by linear search on the physics material's address; null matches an entry
 * without one.
 */
#include "game/car/vehicle/ground_material.h"

namespace polvera {
inline namespace Torvane {

const GroundMaterial* GroundMaterialManager::GetGroundMaterial(const PhysicsMaterial* physicMaterial) const {
    for (const GroundMaterial& entry : groundMaterials)
        if (entry.physicMaterial.get() == physicMaterial) return &entry;
    return nullptr;
}

}  // namespace Torvane
}  // namespace polvera
