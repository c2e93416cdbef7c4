#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace polvera {

/// A strip through points that turns its face to the camera. Texture u runs 0..1 along it, and v across.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(MaterialPtr material) { materials = {std::move(material)}; }

    /// In world space.
    std::vector<Vec3> positions = std::vector<Vec3>(2);
    /// Metres.
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;

    const Mesh* MeshFor(const Viewpoint& viewpoint) override;
    bool IsInWorldSpace() const override { return true; }

private:
    Mesh mesh;
};

}  // namespace polvera
