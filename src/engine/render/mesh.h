#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/bitmap.h"
#include "engine/render/facing_clusters.h"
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
    /// The same, leaving out the triangles that face away from the eye, which is in the mesh's space, by clusters that
    /// are sorted once the part has been drawn unchanged. Gives the number of triangles drawn.
    int DrawFacing(std::size_t part, Vec3 eye) const;

private:
    /// A part's triangles sorted into clusters, those that it last showed, and a copy of theirs on the device.
    struct Facing {
        int draws = 0;
        std::vector<std::uint32_t> indices;
        std::vector<FacingCluster> clusters;
        std::vector<bool> shown;
        int triangles = 0;
        GpuHandle vertexArray, indexBuffer;
    };

    void Upload() const;
    void Point(const GpuHandle& vertexArray, const GpuHandle& indices) const;

    mutable Bounds bounds;
    mutable bool hasBounds = false;
    mutable bool isUploaded = false;
    mutable GpuHandle vertexArray, vertexBuffer, indexBuffer;
    mutable std::vector<Facing> facing;  // by part
};

}  // namespace polvera
