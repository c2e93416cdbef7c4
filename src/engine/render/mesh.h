#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"

namespace polvera {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    /// Multiplies the material's colour: paint, baked shade, or a particle's tint and opacity.
    Pixel color{255, 255, 255, 255};
};

/// Triangles. Seen from its front a triangle's corners run clockwise, so Cross(b - a, c - a) is its normal.
class Mesh {
public:
    std::vector<Vertex> vertices;
    /// Three indices a triangle, in one list for each material of the renderer that draws the mesh.
    std::vector<std::vector<std::uint32_t>> parts;

    /// Call after changing a mesh that has been drawn or measured.
    void MarkChanged() { isUploaded = hasBounds = false; }
    const Bounds& GetBounds() const;
    int TriangleCount() const;
    /// Smooths over the triangles that share each vertex.
    void RecalculateNormals();

    /// For the renderer: brings the device's copy up to date and draws one part.
    void Draw(std::size_t part) const;

private:
    void Upload() const;

    mutable Bounds bounds;
    mutable bool hasBounds = false;
    mutable bool isUploaded = false;
    mutable GpuHandle vertexArray, vertexBuffer, indexBuffer;
};

}  // namespace polvera
