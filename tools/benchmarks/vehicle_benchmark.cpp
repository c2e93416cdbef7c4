/*
 * Times the vehicle simulation with a single car on an empty plane, so that little else weighs on
 * the frame. VehicleFrame sets up the ground and the car, lets them run for a while, then steps
 * the engine once per iteration. In each frame Weaver feeds the controller its throttle and
 * steering, which keeps the tyres working.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
namespace {

/// Full throttle, and the steering swung from lock to lock every 3 s. Near the ground's edge it is put back in the
/// middle, still moving.
struct Weaver : Component {
    void OnFrame() override {
        auto& car = object.Get<VehicleController>();
        car.throttleInput = 1;
        // One full swing takes 3 s: the input reaches 1 at 0.75 s, passes 0 at 1.5 s and reaches
        // -1 at 2.25 s.
        car.steerInput = std::sin(Time::Now() * kTwoPi / 3);
        auto& body = object.Get<RigidBody>();
        // The ground reaches 2,000 from the middle, so 500 is left as a margin; the height is
        // kept, so the car is not dropped or sunk.
        if (Length(Vec2(body.Position().x, body.Position().z)) > 1500) body.MovePosition({0, body.Position().y, 0});
    }
};

void BuildCar(SceneObject& root) {
    root.Add<RigidBody>(RigidBodyDef{.mass = 1200, .inertia = Vec3(2000, 2000, 500), .interpolates = true});
    root.AddChild("Hull").Add<BoxCollider>(BoxColliderDef{.size = {1.7f, 0.9f, 4.2f}, .center = {0, 0.75f, 0}});
    auto& car = root.Add<VehicleController>();
    car.maxSpeedForward = 131;
    car.tireFriction = 1.75f;
    car.maxSteerAngle = 50;
    car.driveBalance = 0.34f;
    car.maxDriveForce = 3655;
    car.maxDriveSlip = 17.7f;
    car.driveForceToMaxSlip = 584;
    car.centerOfMassHeightOffset = -0.03f;
    for (int i = 0; i < 4; ++i) {
        SceneObject& corner = root.AddChild("Wheel");
        // Bit 0 of i picks the side and bit 1 the end, so wheels 2 and 3 sit at z = 1.3, and they
        // are the ones that steer.
        corner.transform.SetLocalPosition({i & 1 ? 0.775f : -0.775f, 0.43f, i & 2 ? 1.3f : -1.3f});
        // The tyre hangs below the corner, so moving it leaves the wheel collider where it is.
        SceneObject& tyre = corner.AddChild("Tyre");
        car.wheels.push_back({.wheelCollider = &corner.Add<WheelCollider>(),
                              .wheelTransform = tyre.transform,
                              .steer = (i & 2) != 0,
                              .drive = true,
                              .handbrake = true});
    }
    root.Add<Weaver>();
}

/// One car driving and steering on a flat ground, at 45 frames a second.
void VehicleFrame(benchmark::State& state) {
    Engine engine;
    // A box 1 thick centred at -0.5 puts its top at height 0.
    CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {4000, 1, 4000}, .center = {0, -0.5f, 0}});
    const SceneObject& car = Instantiate({"Car", BuildCar}, {0, 0.2f, 0}, Quat());
    // Two seconds pass untimed, so the drop from 0.2 and the start from rest stay out of the
    // figure.
    for (int frame = 0; frame < 90; ++frame) engine.Frame(1.0 / 45);

    for (auto _ : state) engine.Frame(1.0 / 45);
    // A dot product below 0.5 means a tilt of more than 60 degrees, at which the frames no longer
    // stand for driving.
    if (Dot(car.transform.Up(), kUp) < 0.5f) state.SkipWithError("the car has rolled over");
}
BENCHMARK(VehicleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace polvera
