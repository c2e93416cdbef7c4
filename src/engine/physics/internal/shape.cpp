/*
 * Wraps Bullet's shapes and answers three questions about them: their bounds, where a ray hits,
 * and how far apart two are. Rays at boxes are worked out here, while other shapes go to Bullet.
 * Two convex shapes get a measured gap; a convex shape and a mesh only get a test of whether they
 * touch. Scaled mesh shapes share one TriangleTree by pointer, so the tree must outlive them.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace polvera {
namespace {

// The margin around a hull, m. It lies outside the hull's points, so a hull collides a little
// beyond them.
constexpr float kHullSkin = 0.02f;
/// Shapes with no thickness at all upset the distance algorithms, m.
constexpr float kThinnest = 0.001f;

/// Bullet's cast is iterative, and on a box as large as a floor too rough for a suspension.
std::optional<RayHit> CastAtBox(Vec3 extents, const Pose& pose, const Ray& ray) {
    const Vec3 origin = Inverse(pose.rotation) * (ray.origin - pose.position);
    const Vec3 direction = Inverse(pose.rotation) * ray.direction;
    // An origin inside the box, or past it, leaves enter below 0, which counts as a miss. A box
    // beyond the ray's end has enter above leave.
    float enter = -1, leave = ray.length;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces crosses neither, and dividing by its 0 would spoil the
        // result. It misses if it runs outside them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float side = -Sign(direction[axis]);
        // For a box reaching 1 m each way and a ray straight down from y = 5, side is 1, the near
        // face is (1 - 5) / -1 = 4 m away and the far one 6 m.
        const float toNearFace = (side * extents[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (-side * extents[axis] - origin[axis]) / direction[axis]);
        if (toNearFace > enter) {
            enter = toNearFace;
            normal = Vec3(0);
            normal[axis] = side;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return RayHit{ray.origin + ray.direction * enter, pose.rotation * normal, enter};
}

std::optional<float> ConvexGap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                               const btTransform& atB) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, btVector3(1, 0, 0), result)) return std::nullopt;
    // Distance is measured between the cores, without margins. Hulls with cores 0.05 m apart have
    // a gap of 0.05 - 0.02 - 0.02 = 0.01 m; at 0.03 m they overlap.
    const float gap = result.distance - a.getMargin() - b.getMargin();
    return gap > 0 ? std::optional(gap) : std::nullopt;
}

/// `at` is in the mesh's space.
bool TouchesTriangles(const btConvexShape& convex, const btTransform& at, const btConcaveShape& mesh) {
    struct Search : btTriangleCallback {
        Search(const btConvexShape& convex, const btTransform& at) : convex(convex), at(at) {}

        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet gives a new triangle a margin, which ConvexGap would subtract and so report
            // touches too early.
            triangle.setMargin(0);
            found = found || !ConvexGap(convex, at, triangle, btTransform::getIdentity());
        }

        const btConvexShape& convex;
        const btTransform& at;
        bool found = false;
    } search(convex, at);

    btVector3 min, max;
    convex.getAabb(at, min, max);
    mesh.processAllTriangles(&search, min, max);
    return search.found;
}

}  // namespace

// The shape keeps the addresses of triangles and edges, so a tree must stay where it was built.
TriangleTree::TriangleTree(const CollisionMesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = int(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = int(mesh.points.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.points.data());
    part.m_vertexStride = sizeof(Vec3);
    triangles.addIndexedMesh(part);
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
    btGenerateInternalEdgeInfo(shape.get(), &edges);
}

Shape Shape::Box(Vec3 size) {
    return {std::make_unique<btBoxShape>(ToBullet(glm::max(size, kThinnest) / 2.0f))};
}

Shape Shape::Capsule(float radius, float height, Axis axis) {
    radius = std::max(radius, kThinnest);
    // The height is from tip to tip and Bullet wants only the straight part: height 2 and radius
    // 0.5 leave 1. A height below the diameter gives a sphere.
    const float shaft = std::max(height - 2 * radius, 0.0f);
    if (axis == Axis::X) return {std::make_unique<btCapsuleShapeX>(radius, shaft)};
    if (axis == Axis::Z) return {std::make_unique<btCapsuleShapeZ>(radius, shaft)};
    return {std::make_unique<btCapsuleShape>(radius, shaft)};
}

Shape Shape::Hull(std::span<const Vec3> points) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullSkin);
    // The points were added without updating the hull's cached bounds, so these are worked out
    // once, after the last change.
    hull->recalcLocalAabb();
    return {std::move(hull)};
}

Shape Shape::Triangles(TriangleTree& tree, Vec3 scale) {
    return {std::make_unique<btScaledBvhTriangleMeshShape>(tree.shape.get(), ToBullet(scale))};
}

Bounds Shape::BoundsAt(const Pose& pose) const {
    btVector3 min, max;
    bullet->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<RayHit> Shape::CastRay(const Pose& pose, const Ray& ray) const {
    if (bullet->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return CastAtBox(FromBullet(static_cast<btBoxShape&>(*bullet).getHalfExtentsWithMargin()), pose, ray);
    }
    const btTransform from = ToBullet(Pose{ray.origin}), to = ToBullet(Pose{ray.origin + ray.direction * ray.length});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject standIn;
    standIn.setWorldTransform(ToBullet(pose));
    btCollisionWorld::rayTestSingle(from, to, &standIn, bullet.get(), standIn.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the whole segment, so 0.25 of a 20 m ray is 5 m. This holds only for a
    // unit direction.
    const float distance = result.m_closestHitFraction * ray.length;
    return RayHit{ray.origin + ray.direction * distance, Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

std::optional<float> Shape::GapTo(const Pose& pose, const Shape& other, const Pose& otherPose) const {
    // Puts the convex shape first. Two meshes are never tested, and give 0, not an overlap.
    if (!bullet->isConvex()) return other.bullet->isConvex() ? other.GapTo(otherPose, *this, pose) : 0;
    const auto& convex = static_cast<const btConvexShape&>(*bullet);
    if (other.bullet->isConvex()) {
        return ConvexGap(convex, ToBullet(pose), static_cast<const btConvexShape&>(*other.bullet), ToBullet(otherPose));
    }
    // The triangles arrive in the mesh's space, so the convex shape is brought there.
    const btTransform inMesh = ToBullet(otherPose).inverseTimes(ToBullet(pose));
    if (TouchesTriangles(convex, inMesh, static_cast<const btConcaveShape&>(*other.bullet))) return std::nullopt;
    return 0;
}

}  // namespace polvera
