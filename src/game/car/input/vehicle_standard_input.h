#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {
inline namespace Torvane {
class VehicleController;
}

/// On the car: reads the driving axes each physics step and writes them into the controller, from the race's start.
/// One pedal both brakes and reverses. After game over the car may steer and brake, but not accelerate.
class VehicleStandardInput : public Component {
public:
    enum class ThrottleAndBrakeInput { SingleAxis, SeparateAxes };

    /// The car's own when unset.
    Ref<VehicleController> target;
    bool continuousForwardAndReverse = true;
    ThrottleAndBrakeInput throttleAndBrakeInput = ThrottleAndBrakeInput::SingleAxis;
    std::string steerAxis = "Horizontal";
    /// Positive is throttle, negative brake.
    std::string throttleAndBrakeAxis = "Vertical";
    std::string throttleAxis = "Fire2";
    std::string brakeAxis = "Fire3";
    std::string handbrakeAxis = "Jump";

    bool isRaceStarted = false;
    bool isGameOver = false;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void RaceStarted();
    void GameOver(bool, RaceFinishDetail);
};

}  // namespace polvera
