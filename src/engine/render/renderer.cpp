/*
 * Gives a renderer private copies of its materials; copies from an earlier call are known by their
 * pointers and kept, so only newly assigned materials are copied.
 */
#include "engine/render/renderer.h"

namespace polvera {

const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
    for (MaterialPtr& material : materials) {
        if (std::ranges::find(ownCopies, material) != ownCopies.end()) continue;
        material = std::make_shared<Material>(*material);
        material->name += " (Instance)";
    }
    ownCopies = materials;
    return materials;
}

}  // namespace polvera
