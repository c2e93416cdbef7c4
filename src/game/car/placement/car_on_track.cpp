/*
 * Puts the selected car on the track and gets it to the start line. CarCreatorOnTrack creates it
 * when the race has loaded; the later OnCarLoaded event hands over its controller, on which the
 * camera is aimed and the tune applied. CarStarter listens to the same event and pushes the car
 * forward each physics step until something enters its trigger.
 */
#include "game/car/placement/car_on_track.h"

#include "engine/physics/rigid_body.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/garage/mod_parts_on_car.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

namespace {

constexpr float kTuneDelay = 0.2f;  // s of game time after the car has loaded

bool IsMultiplayer() {
    return GameManager::Instance && GameManager::Instance->isMultiplayer;
}

bool IsTutorial() {
    return GameManager::Instance && GameManager::Instance->isTutorialOn;
}

}  // namespace

void CarCreatorOnTrack::OnEnable() {
    Listen(EventManager::OnCarLoaded, &CarCreatorOnTrack::EventManager_OnCarLoaded);
    Listen(EventManager::OnRaceLoaded, &CarCreatorOnTrack::InstantiateCar);
}

void CarCreatorOnTrack::InstantiateCar() {
    // A car must have been selected before the race loads, as it is dereferenced straight away.
    const Car_SO& car = *GameManager::Instance->SelectedCar_SO();
    if (IsMultiplayer()) {
        RealtimeClient& client = RealtimeClient::Get();
        // The two players each stand 2 m off the spawn point on opposite sides, so 4 m apart.
        const float side = client.IsMasterClient() ? kOnlineSideOffset : -kOnlineSideOffset;
        client.Instantiate("Cars/" + car.GetCarName(), transform.Position() + transform.Right() * side,
                           transform.Rotation(), 0);
        // The realtime client has created the car; going on would create a second, local one.
        return;
    }
    Instantiate(*car.GetCarPrefab(), transform.Position(), transform.Rotation());
}

void CarCreatorOnTrack::EventManager_OnCarLoaded(VehicleController& vehicleController) {
    // The camera and the selected tune belong to this player's car alone.
    if (vehicleController.object.tag == "Rival") return;
    if (SceneObject* rig = FindObject("Camera Controller")) {
        if (auto* camera = rig->Find<VehicleCameraController>()) {
            camera->target = &vehicleController.transform;
            camera->SetProxyShadowMoveWithCar(
                vehicleController.object.FindInChildren<ProxyShadowMoveWithCar>(Inactive::Include));
        }
    }
    StartRoutine(ApplyTunes(&vehicleController));
}

Routine CarCreatorOnTrack::ApplyTunes(Ref<VehicleController> vehicleController) {
    co_yield Seconds(kTuneDelay);
    // The car may be gone when a wait ends, so the reference is tested after each one.
    if (!vehicleController) co_return;
    // Cleared, the controller takes the new centre of mass, springs and force distances in its next steps.
    const bool disallowRuntimeChanges = vehicleController->disallowRuntimeChanges;
    vehicleController->disallowRuntimeChanges = false;
    co_yield EndOfFrame;
    if (!vehicleController) co_return;
    const Car_SO& car = *GameManager::Instance->SelectedCar_SO();
    car.ApplySelectedTune(*vehicleController);
    car.ApplySelectedTune_SuspensionHeight(vehicleController->object.Find<ModPartsOnCar>());
    // The flag stays clear until this frame has ended, giving the controller time to pick up the
    // tune. Then its earlier value is put back, whichever it was.
    co_yield EndOfFrame;
    if (vehicleController) vehicleController->disallowRuntimeChanges = disallowRuntimeChanges;
}

void CarStarter::OnCreate() {
    if (IsTutorial()) object.Destroy();
}

void CarStarter::OnEnable() {
    Listen(EventManager::OnCarLoaded, &CarStarter::CarLoadedAction);
}

void CarStarter::CarLoadedAction(VehicleController& vehicleController) {
    if (IsMultiplayer() || IsTutorial()) return;
    m_vehicleController = &vehicleController;
    // Online and in the tutorial this stays unset, which keeps OnPhysicsStep from pushing the car.
    m_rigidBody = vehicleController.object.Find<RigidBody>();
}

void CarStarter::OnPhysicsStep() {
    // The whole velocity is overwritten each step, so slopes and drag cannot change the pace.
    if (m_rigidBody && !isTrigerred) m_rigidBody->velocity = transform.Forward();
}

void CarStarter::OnTriggerEnter(Collider&) {
    if (IsMultiplayer() || IsTutorial()) return;
    isTrigerred = true;
    // VehicleStandardInput leaves the handbrake alone before a solo race starts, so this value
    // holds until its first step after the start.
    if (m_vehicleController) m_vehicleController->handbrakeInput = 1;
}

}  // namespace polvera
