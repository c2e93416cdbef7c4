/*
 * Links the test driver to the game: SightOf gathers the car's motion into one reading, and
 * PressButtons turns the driver's wishes into key and touch input. The caller must pass the same
 * `held` each time, as it is the record of what was last asked for.
 */
#include "playtest/driving/driver_hands.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "playtest/elements.h"

namespace polvera::playtest {
namespace {

/// Apart from the fingers of a script.
constexpr int kDriverFinger = 9;

// Null when the button is missing or hidden, so a pointer from here also means that it is on show.
SceneObject* RecoverButton() {
    SceneObject* button = FindObject("Canvas 2D/Main Panel/Recover Car/Recover Button");
    return button && IsVisible(*button) ? button : nullptr;
}

}  // namespace

TestDriver::Sight SightOf(const VehicleController& vehicle) {
    const RigidBody& body = *vehicle.cachedRigidbody();
    return {.time = Time::PreciseNow(),
            .position = vehicle.transform.Position(),
            .forward = vehicle.transform.Forward(),
            .velocity = body.velocity,
            .yawRate = Degrees(body.angularVelocity.y),
            .slideAngle = vehicle.speedAngle(),
            .isRecoverOffered = RecoverButton() != nullptr};
}

void PressButtons(const TestDriver::Buttons& wanted, TestDriver::Buttons& held) {
    auto press = [](bool down, bool was, Key key) {
        // With gas wanted and not held, one key-down goes out; while it stays wanted, nothing more
        // is sent.
        if (down != was) Input::Get().PushKey(key, down);
    };
    press(wanted.gas, held.gas, Key::Up);
    press(wanted.brake, held.brake, Key::Down);
    press(wanted.left, held.left, Key::Left);
    press(wanted.right, held.right, Key::Right);
    press(wanted.handbrake, held.handbrake, Key::Space);
    // A finger lifted where the button no longer is taps nothing.
    if (wanted.recover != held.recover) {
        const SceneObject* button = RecoverButton();
        if (wanted.recover && button) {
            Input::Get().PushTouch(kDriverFinger, TouchPhase::Began, CenterOf(*button));
        } else if (!wanted.recover && Input::FindTouch(kDriverFinger)) {
            // Reached only if this finger has a touch, since a press wanted while no button showed
            // never began one.
            Input::Get().PushTouch(kDriverFinger, TouchPhase::Ended, button ? CenterOf(*button) : Vec2(-1));
        }
    }
    // Set last, because the comparisons above need the earlier state.
    held = wanted;
}

}  // namespace polvera::playtest
