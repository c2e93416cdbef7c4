#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/physics/ray.h"

namespace polvera {

class ColliderWorld;
class ContactReporter;
class ContactSolver;

/// m/s², world space.
inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The simulation. docs/architecture.md gives the order of a step.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest hit, among the colliders as their objects stand now. A collider that holds the origin is not hit.
    static std::optional<RayHit> CastRay(const Ray& ray, const RayFilter& filter = {});

    /// Decides for contacts, triggers and wheels. At first every layer meets every other, and itself.
    static void SetLayersCollide(int first, int second, bool collide);
    static LayerMask LayersHitBy(int layer) { return Get().layerMatrix[std::size_t(layer)]; }

    // The pieces of a frame, which Engine::Frame puts in order.
    /// Puts the bodies' transforms at their simulated poses.
    void BeginStep();
    /// Moves the bodies on by one step, and makes the contact calls.
    void Step();
    /// Puts the transforms of interpolating bodies where this frame shows them.
    void Interpolate();

private:
    friend class RigidBody;

    void ApplyForces();
    int SliceCount() const;
    void RunSlice(float seconds);

    std::array<LayerMask, kLayerCount> layerMatrix;
    std::vector<RigidBody*> bodies;  // the running ones, in the order they were enabled
    std::unique_ptr<ColliderWorld> world;
    std::unique_ptr<ContactSolver> solver;
    std::unique_ptr<ContactReporter> reporter;
};

}  // namespace polvera
