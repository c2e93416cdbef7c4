#pragma once

#include "engine/core/color.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class Animator;
class CarCheckPointController;
class CheckPointList;
class Image;
inline namespace Torvane {
class VehicleCameraController;
class VehicleController;
}  // namespace Torvane

/// Race types whose car is righted where it stands, having no checkpoints to go back to.
bool IsResetInPlace();

/// On the race manager: rights a car that lies on its roof, and puts a car back on the road for the recover button.
class ResetCar : public Component {
public:
    Ref<Transform> car;
    Ref<VehicleController> vehicleController;
    Ref<CarCheckPointController> checkPointController;
    /// s until the next look at the car.
    float checkTime = 3;

    /// Where it stands, upright and facing the world's forward axis, in race types without checkpoints; otherwise on
    /// the checkpoint last passed, facing the next one.
    void ResetCarAction();

private:
    void OnEnable() override;
    void CarLoaded(VehicleController& loaded);
    Routine Watchdog();
};

/// On the recover panel of the race canvas: offers the recover button while a crashed car is slow, counts the crashes,
/// and puts the car back on the road when the button is pressed.
class RecoverCar : public Component {
public:
    /// Recover prompts shown in this race.
    int CrashCount() const { return crashCount; }
    bool IsResetAllowed() const { return isResetAllowed; }

    /// The recover button.
    void ResetCar();
    /// At rest at the given pose, with the camera behind it.
    void ResetCarToPositionAndRotation(Transform& place) { ResetCarTransform(place); }

    /// s that a crashed car may stay faster than kSlowSpeed before the crash is let go.
    float resetCarCoolerTime = 1;
    static constexpr float kSlowSpeed = 10;  ///< m/s, signed forward

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void CarLoaded(VehicleController& loaded);
    void ResetCarTransform(Transform& checkPoint);

    Ref<Transform> car;
    Ref<VehicleController> vehicleController;
    Ref<CarCheckPointController> carCheckPointController;
    Ref<CheckPointList> checkPointList;
    Ref<VehicleCameraController> vehicleCameraController;
    Ref<Animator> animator;
    Ref<Image> blackImage;
    bool isCrashed = false;
    bool isResetAllowed = false;
    bool isRaceFinished = false;
    float resetCarCooler = 1;
    bool fadeFromBlack = false;
    Color lerpFromColor{0, 0, 0, 1};
    Color lerpToColor{0, 0, 0, 0};
    Color lerpedColor{0, 0, 0, 1};
    int lastCheckPointIndex = 0;
    Ref<Transform> currentCheckPointTr;
    int crashCount = 0;
};

}  // namespace polvera
