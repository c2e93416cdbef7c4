#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/bounds.h"

namespace polvera {

class TriangleTree;

/// Geometry for convex and mesh colliders, which share it. It never changes: to deform one, make another.
class CollisionMesh {
public:
    /// Throws when there are no points or an index is out of place. A convex collider needs no indices.
    explicit CollisionMesh(std::vector<Vec3> points, std::vector<std::uint32_t> indices = {});
    ~CollisionMesh();

    const std::vector<Vec3> points;
    /// Three for each triangle a, b, c, whose front is the side that Cross(b - a, c - a) points to.
    const std::vector<std::uint32_t> indices;
    const Bounds bounds;

private:
    friend class MeshCollider;

    /// Built on first use.
    TriangleTree& Tree() const;

    mutable std::unique_ptr<TriangleTree> tree;
};

}  // namespace polvera
