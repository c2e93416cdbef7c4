#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Eases the on-screen pedals, steering and handbrake into the axes "Vertical", "Horizontal" and "Jump", which the
/// car's input script reads. Targets are -1..1, the handbrake 0..1.
class GasAndSteerControl : public Component {
public:
    enum class PressStates { Left, Right, None };

    /// Axis change a second while easing: full deflection 0.2 s after a press.
    float responseSpeed = 5;

    /// 1 is the gas pedal down, -1 the brake pedal, 0 both up.
    void Gas(float value);
    /// -1 is left, 1 right. Letting go of one of two held buttons keeps the other's direction.
    void Steer(float value);
    void HandBrake(float value);

    float GasToValue() const { return gasToValue; }
    float SteerToValue() const { return steerToValue; }
    bool GetGas() const { return gas; }
    PressStates CurrentState() const { return currentState; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    // Each easing runs until its axis reaches 0.
    bool gas = false;
    bool steer = false;
    bool handBrake = false;
    float gasToValue = 0;
    float steerToValue = 0;
    float handBrakeToValue = 0;
    PressStates currentState = PressStates::None;
    PressStates prevState = PressStates::None;
};

}  // namespace polvera
