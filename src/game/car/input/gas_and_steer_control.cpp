/*
 * Receives targets from the on-screen controls and writes them to the input axes. Gas, Steer and
 * HandBrake merely store a target and raise a flag; OnFrame does the writing while the flag is up.
 */
#include "game/car/input/gas_and_steer_control.h"

#include "engine/core/time.h"
#include "engine/input/axes.h"

namespace polvera {

namespace {

constexpr float kSteerDeadBand = 0.001f;

}  // namespace

void GasAndSteerControl::Gas(float value) {
    gasToValue = value;
    gas = true;
}

void GasAndSteerControl::Steer(float value) {
    const PressStates old = currentState;
    if (value < -kSteerDeadBand) {
        currentState = PressStates::Left;
        prevState = old;
    } else if (value > kSteerDeadBand) {
        currentState = PressStates::Right;
        // With left held, pressing right makes the states Right and Left. The first release then
        // keeps steering right and makes both Right, so the second release falls through to None
        // and steers to 0.
        prevState = old;
    } else if (prevState != PressStates::None && old != PressStates::None && old != prevState) {
        // The other button is still held: its direction stays.
        prevState = old;
        return;
    } else {
        currentState = prevState = PressStates::None;
    }
    steerToValue = value;
    steer = true;
}

void GasAndSteerControl::HandBrake(float value) {
    handBrakeToValue = value;
    handBrake = true;
}

void GasAndSteerControl::OnFirstFrame() {
    Axes::Set("Vertical", 0);
    Axes::Set("Horizontal", 0);
}

void GasAndSteerControl::OnFrame() {
    const float step = responseSpeed * Time::Delta();
    if (gas) {
        const float value = MoveTowards(Axes::Get("Vertical"), gasToValue, step);
        Axes::Set("Vertical", value);
        if (value == 0) gas = false;
    }
    if (steer) {
        const float value = MoveTowards(Axes::Get("Horizontal"), steerToValue, step);
        Axes::Set("Horizontal", value);
        // With the flag down the axis is no longer written here, which leaves it free for
        // DragSteeringWheel.
        if (value == 0) steer = false;
    }
    if (handBrake) {
        // Unlike the other two, the handbrake takes its target in a single frame.
        Axes::Set("Jump", handBrakeToValue);
        if (handBrakeToValue == 0) handBrake = false;
    }
}

}  // namespace polvera
