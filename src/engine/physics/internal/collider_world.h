#pragma once

#include <map>
#include <vector>

#include "engine/physics/internal/contact.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/physics.h"

namespace polvera {

/// A running collider as the collision library knows it.
struct ColliderProxy {
    Collider& collider;
    std::uint64_t serial;

    btCollisionObject object;
    Shape shape;
    Vec3 scale;  // that the shape was made for
    Ref<RigidBody> body;
    Pose offset;     // in the body's space
    Pose pose;       // in the world
    Pose startPose;  // where the step's movement began
    bool hasMoved = false;
    bool isReshaped = true;
};

/// Knows where every running collider is, and answers what touches what. A body's colliders stay separate objects,
/// each with its own layer and material. Changes are only noted when made, and taken in before the next question.
class ColliderWorld : public Service<ColliderWorld> {
public:
    ColliderWorld();

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void MarkMoved(ColliderProxy& proxy);
    void MarkReshaped(ColliderProxy& proxy);

    std::optional<RayHit> CastRay(Ray ray, const RayFilter& filter);

    // The pieces of a step, during which the scene must not change.
    void BeginStep();
    /// Between solid colliders, sorted by pair.
    std::vector<Contact> FindContacts();
    /// Puts the bodies' colliders at the simulated poses.
    void FollowBodies();
    /// The pairs with a trigger that overlap now and, unless they did `before`, those that crossed during the step.
    std::vector<ColliderPair> FindTriggerOverlaps(const std::map<ColliderPair::Key, ColliderPair>& before);

private:
    void TakeInChanges();
    void Refresh(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy, const Pose& pose);
    void AddContacts(const btPersistentManifold& manifold, std::vector<Contact>& contacts) const;
    template <typename Visitor>
    void VisitNear(const Bounds& bounds, Visitor visit);

    std::map<std::uint64_t, ColliderProxy> proxies;  // by serial
    std::vector<ColliderProxy*> moved;
    std::vector<ColliderProxy*> carried;  // those on a body
    std::uint64_t lastSerial = 0;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

}  // namespace polvera
