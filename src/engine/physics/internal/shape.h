#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet.h"
#include "engine/physics/ray.h"

namespace polvera {

/// A mesh's bounding volume tree and the angles at its shared edges. It reads the mesh's own arrays.
class TriangleTree {
public:
    explicit TriangleTree(const CollisionMesh& mesh);

private:
    friend struct Shape;

    btTriangleIndexVertexArray triangles;
    btTriangleInfoMap edges;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

/// A collider's geometry in metres, with its scale worked in.
struct Shape {
    static Shape Box(Vec3 size);
    static Shape Capsule(float radius, float height, Axis axis);
    static Shape Hull(std::span<const Vec3> points);
    static Shape Triangles(TriangleTree& tree, Vec3 scale);

    Bounds BoundsAt(const Pose& pose) const;
    /// The ray's direction must be a unit vector. The hit names no collider.
    std::optional<RayHit> CastRay(const Pose& pose, const Ray& ray) const;
    /// Empty when the two overlap. Otherwise a distance, perhaps 0, that they are at least apart.
    std::optional<float> GapTo(const Pose& pose, const Shape& other, const Pose& otherPose) const;

    std::unique_ptr<btCollisionShape> bullet;
};

}  // namespace polvera
