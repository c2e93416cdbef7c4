#pragma once

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <span>
#include <vector>

#include "engine/physics/internal/contact.h"

namespace polvera {

/// Changes the bodies' velocities so that their contacts hold, and eases them out of overlaps.
/// The bodies own their state: Bullet's solver works on stand-ins that last for one call.
class ContactSolver {
public:
    ContactSolver();

    void Solve(std::span<Contact> contacts, float seconds);

private:
    /// The fixed world for null.
    btCollisionObject& StandInFor(RigidBody* body);
    btManifoldPoint PointFor(const Contact& contact) const;
    void WriteBack();

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btCollisionObject fixedWorld;
    std::deque<btRigidBody> standIns;
    std::vector<btPersistentManifold> manifolds;  // one for each contact
};

}  // namespace polvera
