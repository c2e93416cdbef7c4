#pragma once

#include <vector>

#include "engine/render/pipeline/view.h"
#include "engine/render/renderer.h"

namespace polvera {

/// One part of a mesh, to be drawn with one material.
struct DrawItem {
    const Renderer* renderer;
    const Mesh* mesh;
    std::size_t part;
    const Material* material;
    const Mat4* toWorld;
    /// Of the whole mesh, in the world.
    Bounds bounds;
    /// Lower is drawn earlier.
    std::pair<float, float> rank;
};

/// What a view shows, in the order of drawing. It points into the scene, so it is good for one picture only.
struct DrawList {
    void Gather(const View& view);

    /// From front to back, so that what is hidden is not shaded.
    std::vector<DrawItem> solid;
    /// Marks on the ground, then from back to front.
    std::vector<DrawItem> seeThrough;
    /// Also those outside the picture.
    std::vector<DrawItem> shadowCasters;

private:
    void AddVisible(DrawItem item, Vec3 eye);
};

}  // namespace polvera
