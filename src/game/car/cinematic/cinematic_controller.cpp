/*
 * Plays the shots that introduce a race and then hands the picture to the race camera. OnCreate
 * picks the shot list, OnEnable blanks the race camera, and the first loaded car starts
 * ShotTimeline, which moves through the list by activeObjectIndex and seconds. The last shot leads
 * to EndSequence directly, while a skip gets there through Skipping, which does the camera change
 * under black. EndSequence starts the race timer, announces the end and destroys the object, so
 * nothing here may be relied on afterwards.
 */
#include "game/car/cinematic/cinematic_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/cinematic/parabola_controller.h"
#include "game/car/rendering/road_material_changer.h"
#include "game/car/rendering/scene_properties.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {
namespace {

bool IsTutorial() {
    return GameManager::Instance && GameManager::Instance->isTutorialOn;
}

/// s of game time before the loading panel may go and the cinematic may be skipped.
constexpr float kHandOverDelay = 0.5f;
/// s: each half of a skip's fade through black, and the race camera's glide into place.
constexpr float kSkipFade = 1;
constexpr float kGlide = 2;

}  // namespace

Transform& CinematicCameraPointsOnCar::PointFor(LookAtPositions position) {
    // A position that is missing or null falls back to this object's own transform, so a shot
    // always has something to look at.
    const auto found = cinematicCameraPositions.find(position);
    return found != cinematicCameraPositions.end() && found->second ? *found->second : transform;
}

void CinematicController::OnCreate() {
    GameManager* game = GameManager::Instance.Get();
    isMultiplayer = game && game->isMultiplayer;
    if (isMultiplayer) {
        if (SceneObject* raceManager = FindWithTag("RaceManager"); raceManager && startPoint)
            raceManager->transform.SetPosition(startPoint->Position());
        currentCinematicObjects = RealtimeClient::Get().IsMasterClient() ? &multiPlayerMasterCinematicObjects
                                                                         : &multiPlayerClientCinematicObjects;
    } else {
        currentCinematicObjects = &singleCinematicObjects;
    }
    if (IsTutorial()) {
        object.Destroy();
        return;
    }
    if (fadePanel) skipButton = fadePanel->object.Find<Button>();
    if (skipButton) skipButton->SetEnabled(false);
    // Holds the loading panel up until LoadingHandOver sets the flag again.
    if (game) game->loadingPanelIsReadyToBeHidden = false;
    StartRoutine(LoadingHandOver());
}

Routine CinematicController::LoadingHandOver() {
    co_yield Seconds(kHandOverDelay);
    if (GameManager::Instance) GameManager::Instance->loadingPanelIsReadyToBeHidden = true;
    // A skip stops all routines, this one too, so the button comes on only once the flag above has
    // been set.
    if (skipButton) skipButton->SetEnabled(true);
}

void CinematicController::OnEnable() {
    // In the tutorial the object is on its way out, and the race camera draws as ever.
    if (IsTutorial()) return;
    Listen(EventManager::OnCarLoaded, &CinematicController::CarLoadedAction);
    // Only the cinematic camera draws until the end.
    if (Camera* main = Camera::Main()) {
        mainCamera = main;
        // The mask must be saved before it is cleared below. EndSequence puts it back after the
        // last shot, Skipping after a skip.
        tempCullingMask = main->cullingMask;
        if (main->object.ChildCount() > 0) {
            main_vignette = &main->object.Child(0);
            main_vignette->SetActive(false);
        }
        main->cullingMask = LayerMask{};
        if (SceneObject* rig = main->object.Parent()) vehicleCameraController = rig->Find<VehicleCameraController>();
    }
    if (m_camera) {
        cinematicCamera = &m_camera->transform;
        parabolaController = m_camera->object.Find<ParabolaController>();
    }
    if (fadePanel) {
        fadeAnimator = fadePanel->object.Find<Animator>();
        if (SceneObject* holder = fadePanel->object.Parent()) {
            cinematicCanvas_GO = holder;
            cinematicCanvas = holder->Find<Canvas>();
        }
    }
}

void CinematicController::OnFirstFrame() {
    // The race canvas comes after this object in the scene, so it is found once everything has arrived, still before
    // the car.
    if (IsTutorial()) return;
    canvas2d = FindWithTag("MenuCanvas2D");
    if (!canvas2d) return;
    raceTypeManager = canvas2d->FindInChildren<RaceTypeManager>(Inactive::Include);
    if (auto* canvas = canvas2d->Find<Canvas>()) {
        canvas->mode = CanvasMode::Camera;
        canvas->camera = m_camera;
    }
}

void CinematicController::CarLoadedAction(VehicleController& vehicleController) {
    // Only the first car to load is filmed; a later one must not start a second timeline.
    if (m_car) return;
    m_car = &vehicleController.object;
    cinematicCameraPositions = vehicleController.object.Find<CinematicCameraPointsOnCar>();
    StartRoutine(ShotTimeline());
    ChangeTileOfRoadMaterial(true);
}

void CinematicController::SetFloorMaterialTilingValues(const SceneProperties_SO& properties) {
    const SceneProperties_SO::FloorMaterialTileValuesForCinematic values =
        properties.M_MaterialTileValuesForCinematic();
    isFloorMaterialChangeable = values.isFloorTileChangeable;
    m_cinematicTileValuesOfRoadMaterial = values.cinematicTilingValue;
    m_defaultTileValuesOfRoadMaterial = values.defaultTilingValue;
}

void CinematicController::ChangeTileOfRoadMaterial(bool isFirst) {
    // Depends on SetFloorMaterialTilingValues having run before the car loads; until then the flag
    // and the tilings hold whatever they started with.
    if (!isFloorMaterialChangeable) return;
    SceneObject* trackMap = FindWithTag("TrackMap");
    auto* changer = trackMap ? trackMap->Find<RoadMaterialChanger>() : nullptr;
    if (!changer) return;
    const bool isHigh = SaveManager::GetQualitySettingSetting() != 0;
    for (const auto& [high, low] : changer->hiLowMatDict.entries) {
        if (const MaterialPtr& material = isHigh ? high : low) {
            // The scale is written to the material itself and stays there until a call with false
            // writes the default tiling.
            material->Slot(Material::kMainTexture).scale =
                isFirst ? m_cinematicTileValuesOfRoadMaterial : m_defaultTileValuesOfRoadMaterial;
        }
    }
}

const CinematicObject* CinematicController::CurrentShot() const {
    const auto& shots = *currentCinematicObjects;
    return activeObjectIndex >= 0 && activeObjectIndex < std::ssize(shots) ? &shots[activeObjectIndex] : nullptr;
}

void CinematicController::StartShot(int index) {
    const auto& shots = *currentCinematicObjects;
    if (index < 0 || index >= std::ssize(shots)) return;
    const CinematicObject& shot = shots[index];
    // A shot without move points starts no new path.
    if (parabolaController && shot.movePoints) parabolaController->StartFollow(shot.movePoints->transform, shot.speed);
    if (cinematicCameraPositions) {
        currentLookAtPoint = &cinematicCameraPositions->PointFor(shot.lookAtPoint);
    } else if (m_car) {
        currentLookAtPoint = &m_car->transform;
    }
    // Aims at once, so that the shot does not open with the direction of the one before.
    if (cinematicCamera && currentLookAtPoint) cinematicCamera->LookAt(currentLookAtPoint->Position());
}

void CinematicController::OnLateFrame() {
    // Aimed again in the late frame, because the camera and the car may both have moved since the
    // last one.
    if (cinematicCamera && m_car && currentLookAtPoint) cinematicCamera->LookAt(currentLookAtPoint->Position());
}

/// Counts whole seconds of real time in the current shot, and at its end fades through black to the next.
Routine CinematicController::ShotTimeline() {
    StartShot(activeObjectIndex);
    while (true) {
        co_yield EndOfFrame;
        co_yield RealSeconds(1);
        ++seconds;
        const CinematicObject* shot = CurrentShot();
        // A list must therefore end with a shot marked isLast: running past the end stops the
        // timeline without starting EndSequence.
        if (!shot) co_return;
        // With a fadeinTime of 4, three passes go round and the fourth starts the fade, so the
        // shot lasts about 5 s with the fade's second. The test is not for equality, because
        // WaitForRival sets seconds to fadeinTime and the count above then passes it.
        if (seconds < shot->fadeinTime) continue;
        if (shot->isLast) {
            StartRoutine(EndSequence());
            co_return;
        }
        isFading = true;
        if (fadeAnimator) fadeAnimator->SetTrigger("FadeIn");
        co_yield RealSeconds(0.5f);
        co_yield RealSeconds(0.5f);
        isFading = false;
        // Online, the first shot goes round again until the rival is there.
        if (!isMultiplayer || isRivalLoaded) ++activeObjectIndex;
        StartShot(activeObjectIndex);
        // On the final shot the road returns to its race tiling, and skipping ends because
        // EndSequence is about to follow by itself. With three shots this is index 2.
        if (activeObjectIndex == std::ssize(*currentCinematicObjects) - 1) {
            ChangeTileOfRoadMaterial(false);
            if (skipButton) skipButton->SetEnabled(false);
        }
        co_yield EndOfFrame;
        // Cleared only after the fade, so the new shot counts its full time.
        seconds = 0;
    }
}

void CinematicController::RivalLoaded() {
    isRivalLoaded = true;
    rivalWaitedSeconds = seconds;
    StartRoutine(WaitForRival());
}

/// Gives the rival's car a few seconds on screen before the shot ends.
Routine CinematicController::WaitForRival() {
    while (seconds < minSecondsForWait) co_yield NextFrame;
    // With a minimum of 3, a rival arriving at second 1 is shown until second 3, and one arriving
    // at second 5 gets 3 s more. The loop above relies on ShotTimeline to advance seconds.
    if (seconds > minSecondsForWait) co_yield Seconds(float(minSecondsForWait));
    // Makes the shot count as finished, so the timeline starts the fade at its next whole second.
    if (const CinematicObject* shot = CurrentShot()) seconds = shot->fadeinTime;
}

void CinematicController::SkipCinematic() {
    if (isMultiplayer || isSkipped) return;
    if (skipButton) skipButton->SetEnabled(false);
    // Must come before Skipping is started, or it would be stopped as well. It also ends the
    // timeline, which could otherwise change shots during the skip.
    StopAllRoutines();
    isSkipped = true;
    // From here Skipping writes the panel's opacity itself, and the animator must not drive it
    // too.
    if (fadeAnimator) fadeAnimator->SetEnabled(false);
    StartRoutine(Skipping());
}

bool CinematicController::CanSkip() const {
    return skipButton && skipButton->IsRunning() && !isMultiplayer && !isSkipped;
}

float CinematicController::FadeOpacity() const {
    return fadePanel ? fadePanel->color.a : 0;
}

void CinematicController::SetFadeOpacity(float alpha) {
    if (fadePanel) fadePanel->color.a = alpha;
}

/// Through black to the race camera.
Routine CinematicController::Skipping() {
    // Starts from the present opacity, since a fade between shots may be under way. From 0.6, half
    // way through gives 0.8, with no jump.
    const float from = FadeOpacity();
    for (float elapsed = 0; elapsed < kSkipFade; elapsed += Time::Delta()) {
        SetFadeOpacity(Lerp(from, 1, elapsed / kSkipFade));
        co_yield NextFrame;
    }
    // The loop ends before the share reaches 1, so full black is set here. The changes that follow
    // are hidden behind it.
    SetFadeOpacity(1);
    if (m_car) {
        // A car that is already moving is put back on the start point. This comes before the
        // camera rig restarts, so that the rig is placed from the car's final position.
        if (auto* body = m_car->Find<RigidBody>(); body && body->velocity != Vec3(0) && startPoint)
            m_car->transform.SetPosition(startPoint->Position());
    }
    if (vehicleCameraController) {
        // Switching off and on runs the controller's OnEnable again, which resets the current mode
        // on the car.
        vehicleCameraController->SetEnabled(false);
        vehicleCameraController->SetEnabled(true);
    }
    // The cinematic camera is about to go off, so the canvas with the fade panel moves to the race
    // camera for the second half of the fade.
    if (cinematicCanvas) cinematicCanvas->camera = mainCamera;
    if (mainCamera) mainCamera->cullingMask = tempCullingMask;
    // A skip may come before the final shot, where the timeline would have restored the tiling.
    ChangeTileOfRoadMaterial(false);
    if (m_camera) {
        m_camera->SetEnabled(false);
        m_camera->object.SetActive(false);
    }
    for (float elapsed = 0; elapsed < kSkipFade; elapsed += Time::Delta()) {
        SetFadeOpacity(Lerp(1, 0, elapsed / kSkipFade));
        co_yield NextFrame;
    }
    SetFadeOpacity(0);
    StartRoutine(EndSequence());
}

Routine CinematicController::EndSequence() {
    if (parabolaController) parabolaController->SetEnabled(false);
    if (fadePanel) fadePanel->object.SetActive(false);
    if (cinematicCanvasTemplate) {
        // The letterbox canvas of the rest of the race, which the end of the race may show again.
        SceneObject* beside = canvas2d ? canvas2d->Parent() : nullptr;
        SceneObject& copy = Instantiate(*cinematicCanvasTemplate, beside);
        if (auto* first = copy.FindInChildren<Animator>(Inactive::Include)) first->object.SetActive(false);
    }
    if (cinemascope) cinemascope->SetTrigger("CinematicGo");
    // After a skip the race camera is already drawing from its place on the rig, so the mask and
    // the glide are left out.
    if (!isSkipped) {
        if (mainCamera) mainCamera->cullingMask = tempCullingMask;
        co_yield Seconds(1);
        if (cinemascope) cinemascope->object.SetActive(false);
        // The glide runs alongside this routine. The waits of 1 s and 3 s below must together
        // outlast kGlide, because this object is destroyed after them and the glide runs on it.
        StartRoutine(CameraGlide());
    }
    if (fadePanel) fadePanel->object.SetActive(false);
    if (raceTypeManager) raceTypeManager->StartTimer();
    if (canvas2d) {
        // The canvas was tied to the cinematic camera in OnFirstFrame, and overlay mode frees it
        // from that camera.
        if (auto* canvas = canvas2d->Find<Canvas>()) canvas->mode = CanvasMode::Overlay;
    }
    if (main_vignette) main_vignette->SetActive(true);
    co_yield Seconds(1);

    EventManager::CinematicFinished();
    if (cinemascope) cinemascope->object.SetActive(false);
    if (cinematicCanvas) cinematicCanvas->mode = CanvasMode::Overlay;
    if (cinematicCanvas_GO) cinematicCanvas_GO->SetActive(false);
    co_yield Seconds(3);

    // Destroyed separately, because CameraGlide may have moved it under the race camera's rig.
    if (m_camera) m_camera->object.Destroy();
    object.Destroy();
}

/// The race camera takes the last shot's pose and glides from there to its place on the rig.
Routine CinematicController::CameraGlide() {
    if (!cinematicCamera || !mainCamera || !vehicleCameraController) co_return;
    // Under the same parent as the race camera, the last shot's pose can be read as a local pose
    // and copied across without a visible jump.
    cinematicCamera->object.SetParent(&vehicleCameraController->object, Keep::WorldPose);
    const Vec3 fromPosition = cinematicCamera->LocalPosition();
    const Quat fromRotation = cinematicCamera->LocalRotation();
    Transform& main = mainCamera->transform;
    main.SetLocalPosition(fromPosition);
    main.SetLocalRotation(fromRotation);
    m_camera->SetEnabled(false);
    m_camera->object.SetActive(false);
    for (float elapsed = 0; elapsed < kGlide; elapsed += Time::Delta()) {
        // Checked again after each wait, since the camera may have gone in the meantime.
        if (!mainCamera) co_return;
        const float t = elapsed / kGlide;
        // Works in the rig's space, so the glide keeps up with a moving rig. After 0.5 s the share
        // is 0.25, and a start 8 m away has 6 m left.
        main.SetLocalPosition(Lerp(fromPosition, Vec3(0), t));
        main.SetLocalRotation(Slerp(fromRotation, Quat(1, 0, 0, 0), t));
        co_yield NextFrame;
    }
    if (!mainCamera) co_return;
    // The loop stops short of a share of 1, so the exact resting pose is set here: no offset and
    // no turn from the rig.
    main.SetLocalPosition(Vec3(0));
    main.SetLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace polvera
