#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "engine/render/viewpoint.h"

namespace polvera {

/// Lines that code draws to show a developer what it works out: contact points, forces, a centre of mass. Every
/// camera draws them over the scene, a couple of pixels wide at any distance, until the next frame begins. Nothing
/// is kept or drawn while nobody adds any.
class DebugLines {
public:
    struct Line {
        Vec3 from, to;
        Color color;
    };

    static void Add(Vec3 from, Vec3 to, Color color);
    static std::span<const Line> Current();
    /// The lines as strips facing the viewpoint, for a picture `pixelsHigh` tall; null when there are none.
    static const Mesh* MeshFor(const Viewpoint& viewpoint, float pixelsHigh);
    /// The engine calls it as each frame begins.
    static void Clear();

    static constexpr float kPixelWidth = 2;
};

}  // namespace polvera
