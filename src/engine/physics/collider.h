#pragma once

#include <memory>
#include <string>

#include "engine/core/bounds.h"
#include "engine/physics/collision_mesh.h"
#include "engine/scene/component.h"

namespace polvera {

class RigidBody;
struct ColliderProxy;
struct Shape;

/// What a surface is made of. Colliders share one, and two are the same only if they are the same object.
struct PhysicsMaterial {
    std::string name;
    /// Coefficient, 0 or more. A contact uses the geometric mean of its two, so either side can make it slippery.
    float friction = 0.4f;
    /// The share of the closing speed that a hit gives back, 0..1. A contact uses the larger of its two.
    float bounce = 0;
};

/// A shape that is part of the nearest rigid body at or above its object, or of the fixed world if there is none.
/// Its measures are in its object's space, and so follow the object's scale.
class Collider : public Component {
public:
    /// A trigger stops nothing, and reports what enters and leaves it.
    const bool isTrigger;
    /// Null behaves as a default material.
    std::shared_ptr<const PhysicsMaterial> material;

    /// Null for a part of the fixed world.
    RigidBody* Body() const;
    virtual Bounds LocalBounds() const = 0;

protected:
    Collider(bool isTrigger, std::shared_ptr<const PhysicsMaterial> material)
        : isTrigger(isTrigger), material(std::move(material)) {}

    /// To be called when a measure has changed.
    void Reshape();

private:
    friend class ColliderWorld;
    friend class ContactReporter;
    friend class RigidBody;

    void OnEnable() final;
    void OnDisable() final;
    /// New each time the collider is enabled, and 0 while it is not running.
    std::uint64_t Serial() const;
    /// A rigid body above has come or gone.
    void ForgetBody();
    /// Centred on Origin.
    virtual Shape MakeShape(Vec3 scale) const = 0;
    virtual Vec3 Origin() const { return LocalBounds().Center(); }

    ColliderProxy* proxy = nullptr;  // while running
    mutable Ref<RigidBody> body;
    mutable std::optional<std::uint64_t> bodyTreeVersion;  // of the tree in which `body` was looked up
};

struct BoxColliderDef {
    Vec3 size{1};
    Vec3 center;
    bool isTrigger = false;
    std::shared_ptr<const PhysicsMaterial> material;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const BoxColliderDef& def = {})
        : Collider(def.isTrigger, def.material), size(def.size), center(def.center) {}

    Bounds LocalBounds() const override { return {center - size / 2.0f, center + size / 2.0f}; }

private:
    Shape MakeShape(Vec3 scale) const override;

    Vec3 size;
    Vec3 center;
};

enum class Axis { X, Y, Z };

struct CapsuleColliderDef {
    float radius = 0.5f;
    /// From tip to tip. At twice the radius or less, the capsule is a sphere.
    float height = 1;
    Axis axis = Axis::Y;
    Vec3 center;
    bool isTrigger = false;
    std::shared_ptr<const PhysicsMaterial> material;
};

/// Stays round under an uneven scale: the radius takes the larger of its two factors.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(const CapsuleColliderDef& def = {})
        : Collider(def.isTrigger, def.material),
          radius(def.radius),
          height(def.height),
          axis(def.axis),
          center(def.center) {}

    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    Bounds LocalBounds() const override;

private:
    Shape MakeShape(Vec3 scale) const override;

    float radius;
    float height;
    Axis axis;
    Vec3 center;
};

struct MeshColliderDef {
    std::shared_ptr<const CollisionMesh> mesh;
    bool isTrigger = false;
    std::shared_ptr<const PhysicsMaterial> material;
};

/// The convex hull of a mesh's points, with a skin of 2 cm.
class ConvexCollider final : public Collider {
public:
    explicit ConvexCollider(const MeshColliderDef& def);

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh; }
    /// Leaves the body's centre of mass and inertia as they are.
    void SetMesh(std::shared_ptr<const CollisionMesh> newMesh);
    Bounds LocalBounds() const override { return mesh->bounds; }

private:
    Shape MakeShape(Vec3 scale) const override;

    std::shared_ptr<const CollisionMesh> mesh;
};

/// A mesh's triangles, for roads and walls: a surface with no inside, which never meets another of its kind.
/// Bodies slide smoothly over the front, across the edges that triangles of one mesh share. So make a wall one mesh.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(const MeshColliderDef& def);

    Bounds LocalBounds() const override { return mesh->bounds; }

private:
    Shape MakeShape(Vec3 scale) const override;
    Vec3 Origin() const override { return Vec3(0); }

    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace polvera
