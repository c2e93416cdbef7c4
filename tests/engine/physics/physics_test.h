/*
 * Gives the physics tests a component that forwards engine callbacks to functions set by a test,
 * and builders for named objects, boxes, bodies and small collision meshes. BoxAt and DriftingBody
 * both go through ObjectAt, which creates and places the object before they add their component.
 * The returned references point into the scene, so they are good only while the object lives.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace polvera {

/// Hands its calls to the test.
struct PhysicsProbe : Component {
    std::function<void()> onEnable, onStep;
    std::function<void(Collider&)> onTriggerEnter, onTriggerExit;
    std::function<void(const Collision&)> onCollisionEnter, onCollisionStay;

    void OnEnable() override { Call(onEnable); }
    void OnPhysicsStep() override { Call(onStep); }
    void OnTriggerEnter(Collider& other) override { Call(onTriggerEnter, other); }
    void OnTriggerExit(Collider& other) override { Call(onTriggerExit, other); }
    void OnCollisionEnter(const Collision& collision) override { Call(onCollisionEnter, collision); }
    void OnCollisionStay(const Collision& collision) override { Call(onCollisionStay, collision); }

    static void Call(const auto& function, auto&... args) {
        // Tests set only the functions they need; calling an empty std::function would throw.
        if (function) function(args...);
    }
};

inline SceneObject& ObjectAt(std::string name, Vec3 position) {
    SceneObject& object = CreateObject(std::move(name));
    object.transform.SetPosition(position);
    return object;
}

inline BoxCollider& BoxAt(std::string name, Vec3 position, const BoxColliderDef& def = {}) {
    return ObjectAt(std::move(name), position).Add<BoxCollider>(def);
}

/// A weightless body with no collider.
inline RigidBody& DriftingBody(std::string name, Vec3 position, Vec3 velocity) {
    auto& body =
        ObjectAt(std::move(name), position).Add<RigidBody>(RigidBodyDef{.angularDrag = 0, .usesGravity = false});
    body.velocity = velocity;
    return body;
}

inline std::shared_ptr<CollisionMesh> BoxPoints(Vec3 min, Vec3 max) {
    std::vector<Vec3> corners;
    // The bits of i choose max or min for x, y and z: i = 5 gives max.x, min.y, max.z.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    return std::make_shared<CollisionMesh>(corners);
}

/// A level square that faces up.
inline std::shared_ptr<CollisionMesh> SquareMesh(float reach) {
    // The corner order decides which side is the front; reversed, the square would face down.
    return std::make_shared<CollisionMesh>(
        std::vector<Vec3>{{-reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, reach}, {reach, 0, -reach}},
        std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

}  // namespace polvera
