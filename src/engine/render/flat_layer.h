#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace polvera {

/// Unlit triangles drawn back to front, which is all that the renderer knows of the interface.
/// Vertex colours and textures are premultiplied by their alpha.
struct FlatLayer {
    /// Part i is one draw call, with texture i.
    Mesh mesh;
    std::vector<std::shared_ptr<Texture>> textures;

    struct WorldPlacement {
        Mat4 toWorld;
        int layer;
    };
    /// With it, cameras draw the triangles over their picture. Without, positions are screen pixels.
    std::optional<WorldPlacement> placement;
};

}  // namespace polvera
