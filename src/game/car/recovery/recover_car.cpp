/*
 * Brings a car back into play after a roll-over or a crash. ResetCar runs a routine that watches
 * for a car on its roof, while RecoverCar watches a crashed car's speed and shows or withdraws a
 * prompt. Both receive the car through OnCarLoaded and ask its checkpoint sensor for the gate to
 * return to. In race types reset on the spot, RecoverCar passes the work to ResetCar; otherwise it
 * places the car itself, stops it and fades the picture in from black.
 */
#include "game/car/recovery/recover_car.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/rules/check_points.h"

namespace polvera {
namespace {

/// m: a car put back is dropped from just above where it should stand.
constexpr float kLift = 0.1f;

/// The car's checkpoint sensor: on its "Colliders/Trigger Collider", or else on the car itself.
CarCheckPointController* CheckPointControllerOf(VehicleController& vehicle) {
    if (const SceneObject* sensor = vehicle.object.FindChild("Colliders/Trigger Collider")) {
        if (auto* found = sensor->Find<CarCheckPointController>()) return found;
    }
    return vehicle.object.Find<CarCheckPointController>();
}

bool IsUpsideDown(const Transform& car) {
    // Positive once the car leans more than 90 degrees from upright: at 80 degrees the product is
    // about -0.17, at 100 about 0.17. A car exactly on its side does not count.
    return Dot(car.Up(), -kUp) > 0;
}

}  // namespace

bool IsResetInPlace() {
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    // With no track known, the callers take the checkpoint way.
    if (!track) return false;
    const RaceType type = track->track.raceType;
    return type == RaceType::CONE || type == RaceType::FREE || type == RaceType::CAPTUREFLAG;
}

void ResetCar::OnEnable() {
    Listen(EventManager::OnCarLoaded, &ResetCar::CarLoaded);
}

void ResetCar::CarLoaded(VehicleController& loaded) {
    car = &loaded.transform;
    vehicleController = &loaded;
    checkPointController = CheckPointControllerOf(loaded);
    StartRoutine(Watchdog());
}

/// Looks every 3 s whether the car lies on its roof; once it does, every second, and rights it as soon as it is
/// nearly still.
Routine ResetCar::Watchdog() {
    checkTime = 3;
    co_yield Seconds(3);
    while (true) {
        // For example, a car that rolls over 4 s after loading is noticed at the 6 s look. If it
        // is still sliding at 5 m/s it is looked at again at 7 s and 8 s, until its speed is below
        // 1 m/s.
        if (car && vehicleController && IsUpsideDown(*car)) {
            checkTime = 1;
            if (vehicleController->speed() < 1) {
                ResetCarAction();
                checkTime = 3;
            }
        } else if (checkTime == 1) {
            // The car came off its roof without help, so the slow rhythm returns.
            checkTime = 3;
        }
        co_yield Seconds(checkTime);
    }
}

void ResetCar::ResetCarAction() {
    if (!car) return;
    if (IsResetInPlace()) {
        car->SetPose(car->Position() + kUp * kLift, Quat(1, 0, 0, 0));
        return;
    }
    const SceneObject* container = FindObject("CheckPoints");
    const DrawCheckPoint* drawn = container ? container->Find<DrawCheckPoint>() : nullptr;
    if (!drawn || drawn->checkPoints.empty()) return;
    const std::vector<Ref<Transform>>& list = drawn->checkPoints;
    // A car without a sensor goes back to the first gate.
    const int index = checkPointController ? checkPointController->CurrentCheckPointIndex() : 0;
    if (index < 0 || index >= std::ssize(list) || !list[index]) return;
    Transform& current = *list[index];
    // The finish gate may be listed more than once; after its last listing comes the first gate.
    std::ptrdiff_t lastIndexOf = index;
    for (std::ptrdiff_t i = 0; i < std::ssize(list); ++i) {
        if (list[i] == list[index]) lastIndexOf = i;
    }
    // In a list A, B, C, C the index 2 has its last listing at 3, the end, so the next gate is A;
    // index 1 leads on to C. An index at the end of the list always takes the first case, so index
    // + 1 stays in range.
    const Ref<Transform>& next = lastIndexOf == std::ssize(list) - 1 ? list.front() : list[index + 1];
    if (next) car->LookAt(next->Position());
    const Vec3 turned = car->EulerAngles();
    // Pitch and yaw come from the LookAt above, which must therefore run before the angles are
    // read; roll is the gate's own.
    car->SetPose(current.Position() + kUp * kLift, Euler(turned.x, turned.y, current.LocalEulerAngles().z));
}

void RecoverCar::OnCreate() {
    if (SceneObject* checkPoints = FindObject("CheckPoints")) checkPointList = checkPoints->Find<CheckPointList>();
    if (SceneObject* camera = FindWithTag("MainCamera"); camera && camera->Parent())
        vehicleCameraController = camera->Parent()->Find<VehicleCameraController>();
    animator = object.Find<Animator>();
}

void RecoverCar::OnEnable() {
    blackImage = object.Find<Image>();
    Listen(EventManager::OnCarLoaded, &RecoverCar::CarLoaded);
    // The crash is only noted here; OnFrame decides by speed whether it needs a prompt.
    Listen(EventManager::OnCarCrashed, [this] { isCrashed = true; });
    Listen(EventManager::OnGameOver, [this](bool, RaceFinishDetail) {
        isRaceFinished = true;
        object.SetActive(false);
    });
}

void RecoverCar::CarLoaded(VehicleController& loaded) {
    car = &loaded.transform;
    vehicleController = &loaded;
    carCheckPointController = CheckPointControllerOf(loaded);
}

void RecoverCar::OnFrame() {
    if (isCrashed && !isRaceFinished && vehicleController) {
        // The cooler runs down only while the car is faster than kSlowSpeed, and any slower frame
        // refills it. A car that crashes at 25 m/s and drops to 9 after 0.6 s has 0.4 s left, goes
        // back to 1 s and gets the prompt.
        if (resetCarCooler > 0) {
            resetCarCooler -= Time::Delta();
            if (vehicleController->speed() <= kSlowSpeed) {
                resetCarCooler = resetCarCoolerTime;
                // Slow frames follow one another, so this flag makes each prompt count and animate
                // once.
                if (!isResetAllowed) {
                    ++crashCount;
                    if (animator) {
                        // The opposite trigger is withdrawn first, so that a pending "Go" cannot
                        // send the panel away again.
                        animator->ResetTrigger("Go");
                        animator->SetTrigger("Come");
                    }
                    isResetAllowed = true;
                }
            }
        } else {
            // Fast for a whole second: the car has driven off, and needs no help.
            isResetAllowed = isCrashed = false;
            // Left at zero, the cooler would let the next crash go in its first frame, without a
            // prompt.
            resetCarCooler = resetCarCoolerTime;
            if (animator) {
                animator->ResetTrigger("Come");
                animator->SetTrigger("Go");
            }
        }
    }
    if (!fadeFromBlack) return;
    const Vec4 gap = Vec4(lerpedColor.r, lerpedColor.g, lerpedColor.b, lerpedColor.a) -
                     Vec4(lerpToColor.r, lerpToColor.g, lerpToColor.b, lerpToColor.a);
    // Each step closes only a share of the gap, so the fade is ended once the colours are within
    // 0.00001 of each other. The working colour returns to black for the next fade, while the
    // image keeps its last, almost clear one.
    if (Dot(gap, gap) < 1e-10f) {
        fadeFromBlack = false;
        lerpedColor = lerpFromColor;
        return;
    }
    // In real time: a car put back while the race stands still, as under the tutorial's words, is not left in the dark.
    lerpedColor = Lerp(lerpedColor, lerpToColor, std::min(3 * Time::UnscaledDelta(), 1.0f));
    // A frame of 0.02 s closes 6% of the gap, taking alpha from 1 to 0.94 and then to about 0.88.
    // The cap of 1 keeps a frame longer than a third of a second from overshooting.
    if (blackImage) blackImage->color = lerpedColor;
}

void RecoverCar::ResetCar() {
    if (IsResetInPlace()) {
        if (SceneObject* manager = FindWithTag("RaceManager")) {
            // Inside this class the bare name ResetCar means the method, so the component needs
            // its namespace.
            if (auto* reset = manager->Find<polvera::ResetCar>()) reset->ResetCarAction();
        }
        return;
    }
    if (!checkPointList || !car) return;
    lastCheckPointIndex = carCheckPointController ? carCheckPointController->CurrentCheckPointIndex() : 0;
    const std::vector<Ref<Transform>>& gates = checkPointList->CheckPointArray();
    // An empty gate list ends here too, since even index 0 is then out of range.
    if (lastCheckPointIndex < 0 || lastCheckPointIndex >= std::ssize(gates)) return;
    currentCheckPointTr = gates[lastCheckPointIndex];
    if (currentCheckPointTr) ResetCarTransform(*currentCheckPointTr);
}

void RecoverCar::ResetCarTransform(Transform& checkPoint) {
    // CarLoaded sets the car and its controller together, so the test in ResetCar covers both.
    // ResetCarToPositionAndRotation makes no such test and may be called only once a car has
    // loaded.
    car->SetPose(checkPoint.Position(), checkPoint.Rotation());
    if (const Ref<RigidBody> body = vehicleController->cachedRigidbody()) {
        // Moving the car does not stop it: it would otherwise carry its old speed and spin to the
        // new place.
        body->velocity = Vec3(0);
        body->angularVelocity = Vec3(0);
    }
    // The wheels keep spin and slip of their own, apart from the body's, so they are cleared
    // separately.
    for (WheelData& wheel : vehicleController->wheelData()) {
        wheel.angularVelocity = 0;
        wheel.combinedTireSlip = 0;
        wheel.tireSlip = Vec2(0);
    }
    // This comes after the move, so that the camera is reset with the car already in its new
    // place.
    if (vehicleCameraController) vehicleCameraController->ResetCamera();
    fadeFromBlack = true;
    lerpedColor = lerpFromColor;
    if (animator) {
        animator->ResetTrigger("Come");
        animator->SetTrigger("Go");
    }
    // With both flags down the prompt stays away until another crash is reported.
    isResetAllowed = isCrashed = false;
}

}  // namespace polvera
