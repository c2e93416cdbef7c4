#pragma once

#include <cstdint>

#include "engine/render/renderer.h"

namespace polvera {

/// Draws the meshes of the mesh renderers below it that share its materials as one mesh, in one draw a material,
/// remade from where they stand in each frame that is drawn. For a figure of many small rigid parts that move, whose
/// draws would cost more than their triangles. The parts' own renderers are switched off.
class MeshMergingRenderer : public Renderer {
public:
    const Mesh* MeshFor(const Viewpoint& viewpoint) override;

private:
    void OnCreate() override;
    void Merge();

    std::vector<Ref<MeshRenderer>> parts;
    Mesh merged;
    std::int64_t mergedFrame = -1;
};

}  // namespace polvera
