#include "playtest/driving/driver_hands.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera::playtest {

TestDriver::Sight SightOf(const VehicleController& vehicle) {
    const RigidBody& body = *vehicle.cachedRigidbody();
    return {.time = Time::PreciseNow(),
            .position = vehicle.transform.Position(),
            .forward = vehicle.transform.Forward(),
            .velocity = body.velocity,
            .yawRate = Degrees(body.angularVelocity.y),
            .slideAngle = vehicle.speedAngle()};
}

void PressButtons(const TestDriver::Buttons& wanted, TestDriver::Buttons& held) {
    auto press = [](bool down, bool was, Key key) {
        if (down != was) Input::Get().PushKey(key, down);
    };
    press(wanted.gas, held.gas, Key::Up);
    press(wanted.brake, held.brake, Key::Down);
    press(wanted.left, held.left, Key::Left);
    press(wanted.right, held.right, Key::Right);
    press(wanted.handbrake, held.handbrake, Key::Space);
    held = wanted;
}

}  // namespace polvera::playtest
