/*
 * Translates the player's axes into the car's steering, throttle, brake and handbrake inputs once
 * per physics step. Two events set the flags that OnPhysicsStep obeys: until the race starts the
 * axes are not read, and after game over the throttle is held at 0 and the handbrake at 1.
 */
#include "game/car/input/vehicle_standard_input.h"

#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {

namespace {

constexpr float kStandstill = 0.1f;  // m/s, and the pedal travel that counts as pressed

}  // namespace

void VehicleStandardInput::OnEnable() {
    if (!target) target = object.Find<VehicleController>();
    // Enabled again after the start, the component has nothing left to wait for.
    if (!isRaceStarted) Listen(EventManager::OnRaceStarted, &VehicleStandardInput::RaceStarted);
    Listen(EventManager::OnGameOver, &VehicleStandardInput::GameOver);
}

void VehicleStandardInput::RaceStarted() {
    isRaceStarted = true;
    EventManager::OnRaceStarted.Remove(this, &VehicleStandardInput::RaceStarted);
}

void VehicleStandardInput::GameOver(bool, RaceFinishDetail) {
    isGameOver = true;
}

void VehicleStandardInput::OnPhysicsStep() {
    if (!target) return;
    if (!isRaceStarted) {
        // Online, both cars wait held; alone, the roll-in to the start line owns the inputs.
        if (GameManager::Instance && GameManager::Instance->isMultiplayer) target->handbrakeInput = 1;
        return;
    }
    const float steer = Clamp(Axes::Get(steerAxis), -1, 1);
    const float handbrake = isGameOver ? 1 : Clamp01(Axes::Get(handbrakeAxis));
    float throttle = 0;
    float brake = 0;
    if (throttleAndBrakeInput == ThrottleAndBrakeInput::SingleAxis) {
        const float pedal = Axes::Get(throttleAndBrakeAxis);
        throttle = Clamp01(pedal);
        // A pedal axis of -0.6 gives throttle 0 and brake 0.6; one axis can never yield both.
        brake = Clamp01(-pedal);
    } else {
        throttle = Clamp01(Axes::Get(throttleAxis));
        brake = Clamp01(Axes::Get(brakeAxis));
    }

    if (continuousForwardAndReverse) {
        const float speed = target->speed();
        // Above 0.1 m/s forward the pedals keep their plain meaning. At or below it, which
        // includes rolling backwards, a brake of 0.6 becomes throttle -0.6 with no brake, so the
        // same pedal slows the car and then reverses it.
        if (speed <= kStandstill) {
            if (brake > kStandstill) {
                throttle = -brake;
                brake = 0;
            } else if (throttle > kStandstill) {
                // Rolling back at 3 m/s, a throttle of 0.8 first acts as brake 0.8; once the car
                // is no faster than 0.1 m/s backwards, it drives forward.
                if (speed < -kStandstill) {
                    brake = throttle;
                    throttle = 0;
                } else {
                    brake = 0;
                }
            } else {
                throttle = brake = 0;
            }
        }
    } else if (Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl)) {
        throttle = -brake;
        brake = 0;
    }

    target->steerInput = steer;
    // Reverse is negative throttle, so this rules out reversing after game over as well.
    target->throttleInput = isGameOver ? 0 : throttle;
    target->brakeInput = brake;
    target->handbrakeInput = handbrake;
}

}  // namespace polvera
