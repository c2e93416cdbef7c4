/*
 * Works out wheel spin, steering and caliper angles for the rival's car from its rigid body's
 * velocity. OnCreate leaves the component running only on a car tagged "Rival" in an online race
 * outside the menu, Init hands it the wheel parts, and from then on OnFrame turns them. Until Init
 * has run, or when the car has no rigid body, OnFrame does nothing.
 */
#include "game/online/realtime/multiplayer_wheel_rotation.h"

#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void MultiplayerWheelRotation::OnCreate() {
    // A copy is the rival's car as this client sees it; the online race tags it so before it comes alive.
    const bool isCopy = object.tag == "Rival";
    const bool isOnline = GameManager::Instance && GameManager::Instance->isMultiplayer;
    if (!isCopy || !isOnline || GameManager::IsMenuScene()) return SetEnabled(false);
    rb = object.Find<RigidBody>();
}

void MultiplayerWheelRotation::Init() {
    const std::vector<Torvane::Wheel>& wheels = object.Get<VehicleController>().wheels;
    for (std::size_t i = 0; i < rivalWheels.size() && i < wheels.size(); ++i) {
        // The camber is carried over, so an angle set before Init is not lost.
        rivalWheels[i] = {wheels[i].caliperTransform, wheels[i].wheelTransform, rivalWheels[i].camberAngleZ};
    }
    initialized = true;
}

void MultiplayerWheelRotation::SetCamberAngle(int i, float camberAngle) {
    rivalWheels.at(std::size_t(i)).camberAngleZ = camberAngle;
}

void MultiplayerWheelRotation::OnFrame() {
    if (!initialized || !rb) return;
    speed = LengthSquared(rb->velocity);
    moveDirection = Inverse(object.transform.Rotation()) * rb->velocity;
    // Sideways speed stands in for steering: an x of 1.5 gives 30 degrees, and from 2 on the limit
    // of 40 holds.
    steerAngle = Clamp(moveDirection.x * float(steerMultiplier), minSteerAngle, maxSteerAngle);
    if (moveDirection.z < 0) {
        speed = -speed;
        steerAngle = -steerAngle;
    }

    const Quat root = object.transform.Rotation();
    for (std::size_t i = 0; i < rivalWheels.size(); ++i) {
        RivalWheels& wheel = rivalWheels[i];
        const bool isFront = i < 2;
        if (Transform* turned = wheel.wheelTransform.Get()) {
            const Quat local = turned->LocalRotation();
            // With speed at 5 and rising, a front wheel turns 10 degrees this frame and a rear one
            // 30; once speed stops rising, the rear one turns 5.
            const float spin = isFront                          ? speed * float(rotationMultiplier)
                               : oldSpeed < speed && speed < 10 ? speed * float(rotationMultiplier) * 3
                                                                : speed;
            // The front wheels' spin is told as the quaternion's own y and z, kept as they are.
            const Vec3 angles = isFront ? Vec3(spin, local.y, local.z) : Vec3(spin, 0, 0);
            turned->SetLocalRotation(local * Euler(angles.x, angles.y, angles.z));
        }
        if (Transform* caliper = wheel.caliperTransform.Get()) {
            caliper->SetRotation(root * Euler(0, isFront ? steerAngle : 0, wheel.camberAngleZ));
        }
    }
    oldSpeed = speed;
}

}  // namespace polvera
