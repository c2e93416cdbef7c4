#include "engine/render/renderer.h"

#include "engine/render/graphics.h"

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

void Renderer::OnEnable() {
    Graphics::Get().renderers.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Graphics::Get().renderers, this);
}

}  // namespace polvera
