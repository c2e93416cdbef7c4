#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "support/engine_test.h"

namespace polvera {

/// A 1,200 kg car with a 2.6 m wheelbase and a 1.55 m track on a tune that drifts, the rear axle driven harder.
class TestCar {
public:
    static constexpr float kMass = 1200;
    static constexpr float kMountHeight = 0.43f;  // wheel hubs above the car's origin at full compression

    static void Tune(VehicleController& car) {
        car.maxSpeedForward = 131;
        car.tireFriction = 1.75f;
        car.tireFrictionBalance = 0.521f;
        car.maxSteerAngle = 50;
        car.driveBalance = 0.34f;
        car.maxDriveForce = 3655;
        car.forceCurveShape = 0.8f;
        car.maxDriveSlip = 17.7f;
        car.driveForceToMaxSlip = 584;
        car.steeringAssistRatio = 0.79f;
        car.handlingBias = 0.44f;
        car.centerOfMassPosition = 0.56f;
        car.centerOfMassHeightOffset = -0.03f;  // 0.4 m above the ground at rest
        car.aeroDownforce = 1.3f;
    }

    static void Build(SceneObject& root) {
        root.Add<RigidBody>(RigidBodyDef{.mass = kMass, .inertia = Vec3(2000, 2000, 500)});
        root.AddChild("Hull").Add<BoxCollider>(BoxColliderDef{.size = {1.7f, 0.9f, 4.2f}, .center = {0, 0.75f, 0}});
        auto& car = root.Add<VehicleController>();
        Tune(car);
        for (const float z : {1.3f, -1.3f}) {
            for (const float x : {-0.775f, 0.775f}) {
                SceneObject& wheel = root.AddChild(z > 0 ? "Front Wheel" : "Rear Wheel");
                wheel.transform.SetLocalPosition({x, kMountHeight, z});
                Ref<WheelCollider> collider = wheel.Add<WheelCollider>();
                car.wheels.push_back(
                    {.wheelCollider = collider, .steer = z > 0, .drive = true, .brake = true, .handbrake = true});
            }
        }
    }

    /// A flat ground of 1 km each way, and the car on it.
    static VehicleController& Place(Vec3 position = {0, 0.2f, 0}, float heading = 0) {
        CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {1000, 1, 1000}, .center = {0, -0.5f, 0}});
        return Instantiate({"Car", Build}, position, Euler(0, heading, 0)).Get<VehicleController>();
    }
};

}  // namespace polvera
