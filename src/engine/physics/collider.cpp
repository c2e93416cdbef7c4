/*
 * Ties a scene component to its proxy in ColliderWorld, which exists from OnEnable to OnDisable.
 * Moves and new measures only mark the proxy; the world later calls Body, Origin and MakeShape to
 * catch up. Shapes are built around Origin, with the object's scale already worked in.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/physics/internal/collider_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/stage.h"

namespace polvera {
namespace {

std::shared_ptr<const CollisionMesh> Required(std::shared_ptr<const CollisionMesh> mesh) {
    if (!mesh) throw std::invalid_argument("a collider was given no mesh");
    return mesh;
}

}  // namespace

RigidBody* Collider::Body() const {
    const std::uint64_t treeVersion = Stage::Get().TreeVersion();
    // Looks the body up again only when the tree version differs from the stored one; an empty
    // version, left by ForgetBody, differs from every number.
    if (std::exchange(bodyTreeVersion, treeVersion) != treeVersion) body = RigidBody::Carrying(object);
    return body.Get();
}

void Collider::Reshape() {
    if (proxy) ColliderWorld::Get().MarkReshaped(*proxy);
}

void Collider::OnEnable() {
    // The proxy must be set before the listener can run, since that dereferences it.
    proxy = &ColliderWorld::Get().Add(*this);
    Listen(transform.onMoved, [this] { ColliderWorld::Get().MarkMoved(*proxy); });
    ForgetBody();
    if (Body() && !isTrigger) Body()->ForgetParts();
}

void Collider::OnDisable() {
    ColliderWorld::Get().Remove(*std::exchange(proxy, nullptr));
    if (Body() && !isTrigger) Body()->ForgetParts();
}

std::uint64_t Collider::Serial() const {
    return proxy ? proxy->serial : 0;
}

void Collider::ForgetBody() {
    bodyTreeVersion.reset();
    if (proxy) ColliderWorld::Get().MarkMoved(*proxy);
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Box(glm::abs(size * scale));
}

void CapsuleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 extents(radius);
    // Half the height counts only beyond the radius: radius 0.5 and height 3 give 1.5 along the
    // axis, height 0.6 gives 0.5.
    extents[int(axis)] = std::max(radius, height / 2);
    return {center - extents, center + extents};
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = int(axis);
    scale = glm::abs(scale);
    // With the axis on Y and a scale of (1, 2, 3), the radius grows by 3 and the height by 2.
    return Shape::Capsule(radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), height * scale[along],
                          axis);
}

ConvexCollider::ConvexCollider(const MeshColliderDef& def)
    : Collider(def.isTrigger, def.material), mesh(Required(def.mesh)) {}

void ConvexCollider::SetMesh(std::shared_ptr<const CollisionMesh> newMesh) {
    mesh = Required(std::move(newMesh));
    Reshape();
}

Shape ConvexCollider::MakeShape(Vec3 scale) const {
    std::vector<Vec3> points = mesh->points;
    // Subtracts the same centre that Origin returns, so the pose puts the points back in place.
    for (Vec3& point : points) point = (point - mesh->bounds.Center()) * scale;
    return Shape::Hull(points);
}

MeshCollider::MeshCollider(const MeshColliderDef& def)
    : Collider(def.isTrigger, def.material), mesh(Required(def.mesh)) {
    if (mesh->indices.empty()) throw std::invalid_argument("a mesh collider needs triangles");
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
    return Shape::Triangles(mesh->Tree(), scale);
}

}  // namespace polvera
