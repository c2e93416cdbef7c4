/*
 * Times single engine steps of 0.02 s over a scene crowded with props, with one car held against a
 * wall. Frame builds two mesh rings, the props and the car once, and the timed loop then does
 * nothing but step the engine. Those steps call back into Spinner, which turns a prop, and Driver,
 * which steers the car by overwriting its velocities. The scene carries on from one iteration to
 * the next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace polvera {
namespace {

constexpr float kTrackRadius = 100;
constexpr float kSpeed = 25;

struct Spinner : Component {
    void OnFrame() override { transform.SetLocalRotation(AngleAxis(90 * Time::Now(), kUp)); }
};

/// Keeps the car going round, leaning on the wall, and casts a ray for each wheel as the game does.
struct Driver : Component {
    void OnPhysicsStep() override {
        auto& body = object.Get<RigidBody>();
        const Vec3 outwards = Normalized(ProjectOnPlane(body.Position(), kUp)), along = Cross(outwards, kUp);
        // The 0.2 outwards presses the car on the wall, and the vertical speed is carried over so
        // that gravity still acts on it.
        body.velocity = along * kSpeed + outwards * 0.2f + kUp * body.velocity.y;
        // The turn rate grows with the heading error: 10 degrees off the tangent is about 0.175
        // rad, which gives 1.75 rad/s.
        body.angularVelocity.y = Radians(SignedAngle(transform.Forward(), along, kUp)) * 10;
        for (const WheelCollider* wheel : object.FindAllInChildren<WheelCollider>()) {
            benchmark::DoNotOptimize(wheel->GroundHit());
            benchmark::DoNotOptimize(Physics::CastRay({wheel->transform.Position(), -kUp, 0.6f}));
        }
    }
};

/// A band round the origin between two circles, each given as its radius and height.
void AddRing(std::string name, Vec2 from, Vec2 to) {
    constexpr std::uint32_t kPoints = 600;
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < kPoints; i += 2) {
        const Quat turn = AngleAxis(360.0f * float(i) / kPoints, kUp);
        // Points come in pairs, even on the first circle and odd on the second, so steps of 2 make
        // 300 quads; at i = 598 next wraps to 0 and closes the band.
        const std::uint32_t next = (i + 2) % kPoints;
        points.insert(points.end(), {turn * Vec3(from, 0), turn * Vec3(to, 0)});
        indices.insert(indices.end(), {i, next + 1, next, i, i + 1, next + 1});
    }
    CreateObject(std::move(name)).Add<MeshCollider>(MeshColliderDef{std::make_shared<CollisionMesh>(points, indices)});
}

void BuildCar(SceneObject& car) {
    std::vector<Vec3> hull;
    for (int i = 0; i < 8; ++i) hull.emplace_back(i & 1 ? 0.9f : -0.9f, i & 2 ? 1.2f : 0.2f, i & 4 ? 2.15f : -2.15f);
    car.Add<RigidBody>(RigidBodyDef{.mass = 1200, .interpolates = true});
    car.Add<ConvexCollider>(MeshColliderDef{std::make_shared<CollisionMesh>(hull)});
    car.Add<Driver>();
    for (int i = 0; i < 4; ++i) {
        SceneObject& corner = car.AddChild("Corner");
        corner.transform.SetLocalPosition({i & 1 ? 0.78f : -0.78f, 0.43f, i & 2 ? 1.3f : -1.3f});
        corner.Add<WheelCollider>();
        corner.Add<CapsuleCollider>(CapsuleColliderDef{.isTrigger = true});
    }
}

/// 5,000 objects, 500 of them updating and `range(0)` of them trigger zones, and a car that scrapes a wall.
void Frame(benchmark::State& state) {
    Engine engine;
    // The road spans radius 85 to 101, passing under the wall at 100 so that no gap is left at its
    // foot.
    AddRing("Road", {kTrackRadius - 15, 0}, {kTrackRadius + 1, 0});
    AddRing("Wall", {kTrackRadius, 0}, {kTrackRadius, 1});
    for (int i = 0; i < 5000; ++i) {
        SceneObject& object = CreateObject("Prop");
        object.transform.SetPosition(AngleAxis(float(i) * 0.36f, kUp) * Vec3(kTrackRadius, 0.5f, 0));
        // Triggers take the first props and spinners the last 500, so with 1,000 triggers no prop
        // is both.
        if (i < state.range(0)) object.Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
        if (i >= 4500) object.Add<Spinner>();
    }
    const SceneObject& car = Instantiate({"Car", BuildCar}, {kTrackRadius - 1, 0, 0}, Quat());

    for (auto _ : state) engine.Frame(0.02);
    if (std::abs(car.transform.Position().y) > 0.1f) state.SkipWithError("the car has left the road");
}
BENCHMARK(Frame)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace polvera
