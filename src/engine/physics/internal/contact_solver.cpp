#include "engine/physics/internal/contact_solver.h"

#include "engine/physics/internal/bullet.h"
#include "engine/physics/rigid_body.h"

namespace polvera {
namespace {

/// A surface whose normal has less than this of the vertical in it (one steeper than 45 degrees) is a wall.
constexpr float kWallNormalY = 0.7f;
/// Slower hits do not bounce, so that things come to rest, m/s.
constexpr float kSlowestBounce = 1;

RigidBody& BodyOf(const btRigidBody& standIn) {
    return *static_cast<RigidBody*>(standIn.getUserPointer());
}

}  // namespace

ContactSolver::ContactSolver() {
    settings.m_numIterations = 20;
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_restitutionVelocityThreshold = kSlowestBounce;
    settings.m_splitImpulsePenetrationThreshold = 0;  // no overlap, however slight, turns into velocity
    settings.m_erp2 = 0.4f;                           // the share of an overlap that one slice removes
    settings.m_linearSlop = 0.002f;                   // m of overlap left alone, so that resting contacts last
}

void ContactSolver::Solve(std::span<Contact> contacts, float seconds) {
    if (contacts.empty()) return;
    settings.m_timeStep = seconds;
    standIns.clear();
    manifolds.clear();
    for (const Contact& contact : contacts) {
        const btCollisionObject& first = StandInFor(contact.bodies[0]);
        const btCollisionObject& second = StandInFor(contact.bodies[1]);
        manifolds.emplace_back(&first, &second, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT).addManifoldPoint(PointFor(contact));
    }

    std::vector<btCollisionObject*> bodyList;
    std::vector<btPersistentManifold*> manifoldList;
    for (btRigidBody& standIn : standIns) bodyList.push_back(&standIn);
    for (btPersistentManifold& manifold : manifolds) manifoldList.push_back(&manifold);
    solver.solveGroup(bodyList.data(), int(bodyList.size()), manifoldList.data(), int(manifoldList.size()), nullptr, 0,
                      settings, nullptr, nullptr);

    for (std::size_t i = 0; i < contacts.size(); ++i)
        contacts[i].impulse = manifolds[i].getContactPoint(0).m_appliedImpulse;
    WriteBack();
}

btCollisionObject& ContactSolver::StandInFor(RigidBody* body) {
    if (!body) return fixedWorld;
    for (btRigidBody& standIn : standIns) {
        if (&BodyOf(standIn) == body) return standIn;
    }
    // It stands at the origin, so that where it ends up is the push that it was given, at full precision.
    btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, nullptr, ToBullet(body->Inertia()));
    info.m_startWorldTransform = ToBullet(Pose{Vec3(0), body->pose.rotation});
    btRigidBody& standIn = standIns.emplace_back(info);
    standIn.setUserPointer(body);
    standIn.setFlags(0);  // no gyroscopic force
    standIn.setLinearFactor(ToBullet(body->frozenPosition.Others()));
    standIn.setAngularFactor(ToBullet(body->frozenRotation.Others()));
    standIn.setLinearVelocity(ToBullet(body->velocity));
    standIn.setAngularVelocity(ToBullet(body->angularVelocity));
    return standIn;
}

btManifoldPoint ContactSolver::PointFor(const Contact& contact) const {
    // A wall pushes level, and at the height of the centre of mass. It stops and spins a car as it should, but cannot
    // lift it or trip it over, which a true contact does at racing speed.
    const bool isWall = std::abs(contact.normal.y) < kWallNormalY;
    const Vec3 plane(1, isWall ? 0 : 1, 1);

    // The solver would take the room that is left out of the rebound.
    const bool bounces = contact.bounce > 0 && Dot(contact.relativeVelocity, contact.normal) > kSlowestBounce;
    float gap = bounces ? std::min(contact.gap, -settings.m_linearSlop) : contact.gap;
    std::array<Vec3, 2> levers;
    for (std::size_t side = 0; side < 2; ++side) {
        const RigidBody* body = contact.bodies[side];
        if (!body) continue;
        levers[side] = (contact.point - body->WorldCenterOfMass()) * plane;
        gap = std::max(gap, -body->maxDepenetrationVelocity * settings.m_timeStep / settings.m_erp2);
    }

    btManifoldPoint point(ToBullet(levers[0]), ToBullet(levers[1]), ToBullet(Normalized(contact.normal * plane)), gap);
    point.m_positionWorldOnA = point.m_localPointA;
    point.m_positionWorldOnB = point.m_localPointB;
    point.m_combinedFriction = contact.friction;
    point.m_combinedRestitution = contact.bounce;
    return point;
}

void ContactSolver::WriteBack() {
    for (const btRigidBody& standIn : standIns) {
        RigidBody& body = BodyOf(standIn);
        body.velocity = FromBullet(standIn.getLinearVelocity());
        body.angularVelocity = FromBullet(standIn.getAngularVelocity());
        body.Displace(FromBullet(standIn.getCenterOfMassPosition()),
                      glm::normalize(FromBullet(standIn.getOrientation())));
    }
}

}  // namespace polvera
