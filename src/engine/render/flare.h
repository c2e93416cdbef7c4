#pragma once

#include "engine/render/renderer.h"

namespace polvera {

/// The glow round a lamp. Give it an additive material.
class Flare : public Renderer {
public:
    Flare(MaterialPtr material, float size, Color color = kWhite) : size(size), color(color) {
        materials = {std::move(material)};
    }

    /// Metres across at full brightness.
    float size;
    Color color;
    /// 0..1. A dim flare is smaller too.
    float brightness = 1;
    /// Metres that it is drawn towards the camera, so that the lamp's own housing does not cut it.
    float pull = 0.3f;

    const Mesh* MeshFor(const Viewpoint& viewpoint) override;
    bool IsInWorldSpace() const override { return true; }

private:
    Mesh mesh;
};

}  // namespace polvera
