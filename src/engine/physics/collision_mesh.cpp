/*
 * Holds checked, immutable mesh data and builds a triangle tree from it when a mesh collider first
 * asks.
 */
#include "engine/physics/collision_mesh.h"

#include <stdexcept>

#include "engine/physics/internal/shape.h"

namespace polvera {
namespace {

Bounds BoundsOf(const std::vector<Vec3>& points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

}  // namespace

// The bounds read the member `points`, which is declared and so filled before them; the parameter
// has been moved from by then.
CollisionMesh::CollisionMesh(std::vector<Vec3> meshPoints, std::vector<std::uint32_t> meshIndices)
    : points(std::move(meshPoints)), indices(std::move(meshIndices)), bounds(BoundsOf(points)) {
    const auto isStray = [this](std::uint32_t index) { return index >= points.size(); };
    // An empty index list passes, as 0 % 3 is 0.
    if (points.empty() || indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) {
        throw std::invalid_argument("a collision mesh needs points, and three of them for each triangle");
    }
}

CollisionMesh::~CollisionMesh() = default;

TriangleTree& CollisionMesh::Tree() const {
    if (!tree) tree = std::make_unique<TriangleTree>(*this);
    return *tree;
}

}  // namespace polvera
