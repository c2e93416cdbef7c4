/*
 * Runs the simulation's step. Forces become velocities once, then each slice finds contacts,
 * solves them, notes them for the reporter and moves the bodies. Trigger overlaps are looked for
 * once, after the last slice. The transforms are then put at the new poses, so that the contact
 * calls see the finished step.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/internal/collider_world.h"
#include "engine/physics/internal/contact_reporter.h"
#include "engine/physics/internal/contact_solver.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace polvera {
namespace {

/// A step is cut into slices in which no body travels farther than this, m. So nothing passes through a wall, and no
/// overlap gets deep enough for its shortest way out to lie over the top.
constexpr float kLongestSlice = 0.1f;
// Limits the cost of a step. Up to 3.2 m of travel fits in slices of 0.1 m; beyond that the slices
// grow longer.
constexpr float kMostSlices = 32;
/// How far from its centre a turning body is taken to reach, m.
constexpr float kBodyReach = 2.5f;

}  // namespace

Physics::Physics()
    : world(std::make_unique<ColliderWorld>()),
      solver(std::make_unique<ContactSolver>()),
      reporter(std::make_unique<ContactReporter>()) {
    layerMatrix.fill(LayerMask::All());
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(const Ray& ray, const RayFilter& filter) {
    return Get().world->CastRay(ray, filter);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Both halves are written, so either layer's row gives the same answer: for layers 2 and 5,
    // bit 5 of row 2 and bit 2 of row 5.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)}) {
        std::uint32_t& bits = Get().layerMatrix.at(std::size_t(row)).bits;
        bits = collide ? bits | 1u << column : bits & ~(1u << column);
    }
}

void Physics::BeginStep() {
    for (RigidBody* body : bodies) {
        body->Show(body->TruePose());
        ++body->poseSerial;
    }
}

void Physics::Step() {
    ApplyForces();
    world->BeginStep();
    // Counted after the forces, which change the speeds that it depends on.
    const int slices = SliceCount();
    for (int i = 0; i < slices; ++i) RunSlice(Time::kPhysicsStep / float(slices));
    for (const ColliderPair& pair : world->FindTriggerOverlaps(reporter->Overlaps())) reporter->NoteOverlap(pair);

    for (RigidBody* body : bodies) {
        body->Show(body->pose);
        ++body->poseSerial;
    }
    reporter->Deliver();  // last, because the calls may change anything
}

void Physics::Interpolate() {
    for (RigidBody* body : bodies) {
        // Must come before previousPose is read, because noticing a teleport resets that too.
        const Pose& pose = body->TruePose();
        body->Show(body->interpolates ? Lerp(body->previousPose, pose, Time::StepFraction()) : pose);
    }
}

void Physics::ApplyForces() {
    for (RigidBody* body : bodies) {
        for (const Ref<WheelCollider>& wheel : body->GetParts().wheels) {
            if (wheel && wheel->Body() == body) wheel->ApplySpring(*body);
        }
    }
    // A separate loop, so that no spring works from a mix of old and new velocities.
    for (RigidBody* body : bodies) body->Accelerate(Time::kPhysicsStep);
}

int Physics::SliceCount() const {
    float fastest = 0;
    for (const RigidBody* body : bodies) {
        fastest = std::max(fastest, Length(body->velocity) + Length(body->angularVelocity) * kBodyReach);
    }
    // A body that would cover 0.35 m in the step needs ceil(3.5) = 4 slices. With everything at
    // rest there is still one.
    return int(Clamp(std::ceil(fastest * Time::kPhysicsStep / kLongestSlice), 1, kMostSlices));
}

void Physics::RunSlice(float seconds) {
    std::vector<Contact> contacts = world->FindContacts();
    for (RigidBody* body : bodies) {
        if (body->isKinematic) continue;
        for (const Ref<WheelCollider>& wheel : body->GetParts().wheels) {
            if (!wheel || wheel->Body() != body) continue;
            if (const auto stop = wheel->BumpStop(*body, seconds)) contacts.push_back(*stop);
        }
    }
    solver->Solve(contacts, seconds);
    // Needs the impulses that Solve has just filled in.
    reporter->NoteContacts(contacts);
    for (RigidBody* body : bodies) body->Advance(seconds);
    world->FollowBodies();
}

}  // namespace polvera
