/*
 * Runs the garage view: it glides the camera rig between stored viewpoints, lets a drag turn the
 * rig, and switches the camera on only for frames that need drawing. SetCameraTarget stores a
 * goal, OnPhysicsStep moves towards it, and OnFrame decides from the shared flags whether the
 * camera draws. RotateCamera reports through isCarRotatingManually, which makes the physics step
 * drop a glide. The billboards are turned separately, in the late frame.
 */
#include "game/car/camera/main_menu_camera.h"

#include "engine/core/enum_names.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/debug.h"
#include "game/foundation/event_manager.h"

namespace polvera {
namespace {

/// The car stands on the stand on its springs for this long, and is drawn all the while.
constexpr float kCarLoadSeconds = 2;

}  // namespace

void MainMenuCamera::OnCreate() {
    mCamera = mainCamera->Find<Camera>();
    FitPicture();
}

void MainMenuCamera::FitPicture() {
    if (!picture) return;
    const Quality& quality = Quality::Current();
    // Each side is at least one pixel, so a scale of 0 still gives a usable target. A 1920 x 1080
    // screen at 0.75 gives 1440 x 810.
    const Vec2 size = glm::max(glm::round(Screen::Size() * Clamp01(quality.renderScale)), 1.0f);
    const auto& target = mCamera->target;
    if (target && target->Size() == size && target->antiAliasing == quality.antiAliasing) return;
    mCamera->target = std::make_shared<RenderTarget>(int(size.x), int(size.y), quality.antiAliasing);
    picture->texture = mCamera->target;
    // A new target holds no picture yet and the camera may be off, so one drawing is requested.
    shouldCameraRender = true;
}

void MainMenuCamera::OnEnable() {
    Listen(EventManager::OnCarLoaded, &MainMenuCamera::CarLoaded);
    Listen(EventManager::OnItemAddedIntoBasket, &MainMenuCamera::ItemAddedIntoBasket);
    Listen(EventManager::OnSettingsChanged, [this] { shouldCameraRender = true; });
    // OpenCarWindow turns the camera on at once, so this request waits until the window has closed
    // and then gives one more frame, unless a modification preview clears it first.
    Listen(EventManager::OnMainMenuCameraEnableRendering, [this] {
        shouldCameraRender = true;
        OpenCarWindow();
    });
}

void MainMenuCamera::SetCameraTarget(MainMenuStates state) {
    const auto found = stateCameraDict.find(state);
    if (found == stateCameraDict.end()) {
        TDebug::LogWarning(fmt::format("selectedState : {}", EnumName(state)));
        return;
    }
    MoveCameraToTarget(*found->second);
    using enum MainMenuStates;
    SetTouchRotation(state == Car_Select || state == Mods || state == DetailMod);
    if (state == MainMenu) Resources::ReleaseUnused();
}

void MainMenuCamera::SetCameraTarget(Mods mod) {
    // The dictionary must hold an entry for Mods::Color, because the fallback is dereferenced
    // directly.
    const auto found = modCameraTransformDict.find(mod);
    MoveCameraToTarget(
        *(found != modCameraTransformDict.end() ? found : modCameraTransformDict.find(Mods::Color))->second);
    // Those two are seen from one place only: close under the arch, and over the tail.
    SetTouchRotation(mod != Mods::Caliper_Color && mod != Mods::Spoiler);
    // A turn still running out would mark the view as turned by hand and so stop the glide that
    // has just begun.
    if (rotateCamera) rotateCamera->isRotating = false;
}

void MainMenuCamera::SetTouchRotation(bool allowed) {
    if (rotateCamera) rotateCamera->isEnabled = allowed;
}

void MainMenuCamera::MoveCameraToTarget(const SceneObject& target) {
    newPos = target.transform.LocalPosition();
    newRot = target.transform.EulerAngles();
    isCameraRotating = true;
    isDollyEnabled = true;
}

void MainMenuCamera::OpenCarWindow() {
    timeSinceCarIsLoaded = 0;
    mCamera->SetEnabled(true);
    doCarAnimation = true;
}

void MainMenuCamera::OnPhysicsStep() {
    if (isModificationChanger) {
        isCameraRotating = true;
        isCarRotatingManually = false;
        shouldCameraRender = false;
    } else if (isCarRotatingManually) {
        isCameraRotating = false;
    }
    if (!isCameraRotating || !isDollyEnabled) return;
    Transform& camera = mainCamera->transform;
    // The limits are compared squared: 0.01 becomes 0.0001. Both must be met, because Lerp and
    // Slerp cover only a share of the remaining way and need a point at which to stop.
    const float tolerance = errorVector * errorVector;
    const Quat wanted = Euler(newRot);
    // Compared as rotations, which do not jump where an angle wraps.
    const float turn = Angle(transform.Rotation(), wanted);
    if (LengthSquared(camera.LocalPosition() - newPos) <= tolerance && turn * turn <= tolerance) {
        isCameraRotating = false;
        return;
    }
    // With a step of 0.02 s the share is 0.02 * 5 = 0.1, so 1 m left becomes 0.9 m, then 0.81 m.
    transform.SetRotation(Slerp(transform.Rotation(), wanted, Time::Delta() * lerpTime));
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), newPos, Time::Delta() * lerpTime));
}

void MainMenuCamera::OnFrame() {
    Camera& camera = *mCamera;
    // A request is used up only while the camera is off. If nothing else needs drawing, the next
    // frame reaches the last line of this method and switches the camera off again.
    if (shouldCameraRender && !camera.IsEnabled()) {
        camera.SetEnabled(true);
        shouldCameraRender = false;
        return;
    }
    // Tested before the car window, so time spent turning does not count towards its two seconds.
    if (isCarRotatingManually || isModificationChanger) {
        camera.SetEnabled(true);
        return;
    }
    if (doCarAnimation) {
        if (timeSinceCarIsLoaded <= kCarLoadSeconds) {
            timeSinceCarIsLoaded += Time::Delta();
            return;
        }
        camera.SetEnabled(false);
        timeSinceCarIsLoaded = 0;
        doCarAnimation = false;
        return;
    }
    camera.SetEnabled(isCameraRotating);
}

// Turning by touch

float RotateCamera::ClampAngle(float angle, float min, float max) {
    // Brings angles just below 360 under zero, so they compare properly with the limits. With -20
    // and 10, 330 becomes -30, is held at -20 and comes back as 340.
    if (angle > 270) angle -= 360;
    angle = Clamp(angle, min, max);
    return angle < 0 ? angle + 360 : angle;
}

void RotateCamera::OnEnable() {
    isDragging = true;
    xDelta = yDelta = 0;
    const Vec3 angles = cameraEmptyGO->transform.EulerAngles();
    newRotX = angles.x;
    newRotY = angles.y;
}

void RotateCamera::TakePointerStep(const PointerEvent& event) {
    globalMousePos = Vec3(event.position, 0);
    if (!m_DraggingPlane || !m_DraggingPlane->Contains(event.position)) return;
    xDelta = event.delta.x * 2;
    yDelta = event.delta.y * -4;
}

void RotateCamera::OnBeginDrag(const PointerEvent& event) {
    // A drag where turning is not allowed would otherwise leave a turn to start on the next screen that allows it.
    if (!isEnabled) return;
    // The plane must be set before TakePointerStep, which takes no step without one.
    m_DraggingPlane = RectTransform::Of(object);
    TakePointerStep(event);
    isDragging = true;
    isRotating = true;
    // Keeps the physics step from moving the rig against the finger. A glide already under way is
    // ended there instead, through isCarRotatingManually.
    if (!mainMenuCamera->IsGliding()) mainMenuCamera->isDollyEnabled = false;
}

void RotateCamera::OnDrag(const PointerEvent& event) {
    if (isEnabled) TakePointerStep(event);
}

void RotateCamera::OnFrame() {
    MainMenuCamera& camera = *mainMenuCamera;
    if (!isRotating || !isEnabled || camera.isModificationChanger) {
        camera.isCarRotatingManually = false;
        return;
    }
    constexpr float kMostYaw = 70, kMostPitch = 30;  // degrees a frame
    xDelta = Clamp(xDelta, -kMostYaw, kMostYaw);
    float pitchStep = 0;
    if (isDragging) {
        pitchStep = yDelta;
    } else if (xDelta != 0 || yDelta != 0) {
        // At 60 frames a second this is 3 / 60 = 0.05, so a step of 20 becomes 19, then 18.05.
        const float decay = Time::Delta() * endRotationRate;
        xDelta = Lerp(xDelta, 0.0f, decay);
        yDelta = Lerp(yDelta, 0.0f, decay);
        pitchStep = yDelta;
    }
    yDelta = Clamp(pitchStep, -kMostPitch, kMostPitch);

    Transform& pivot = cameraEmptyGO->transform;
    const Vec3 angles = pivot.EulerAngles();
    newRotX = ClampAngle(angles.x + yDelta, minClamp, maxClamp);
    newRotY = angles.y + xDelta;
    // The step is a lead, of which only a share is turned each frame: at 60 frames a second, a yaw
    // step of 20 turns the rig by about 1 degree.
    pivot.SetRotation(Slerp(pivot.Rotation(), Euler(newRotX, newRotY, 0), Time::Delta() * rotationRate));

    const Vec3 now = pivot.EulerAngles();
    // The limit is a squared length, a change of 0.00001 degrees. The manual flag is still set
    // below, and the early exit clears it on the next frame.
    if (LengthSquared(now - oldRotation) < 1e-10f) {
        isRotating = false;
    } else {
        oldRotation = now;
    }
    camera.isCarRotatingManually = true;
}

// Billboards

void CameraFacingBillboard::FaceCamera(const Transform& camera) {
    // Uses the camera's own axes, not the direction to it, so all billboards stand parallel.
    transform.SetRotation(LookRotation(camera.Forward(), camera.Up()));
}

void CameraFacingBillboardManager::OnFirstFrame() {
    mainCamera = FindWithTag("MainCamera");
    // Gathered once. Inactive billboards are included so that they face the camera when shown
    // later.
    for (auto* billboard : object.FindAllInChildren<CameraFacingBillboard>(Inactive::Include)) {
        billboards.emplace_back(billboard);
    }
}

void CameraFacingBillboardManager::OnLateFrame() {
    if (!mainCamera) return;
    for (const auto& billboard : billboards) {
        if (billboard) billboard->FaceCamera(mainCamera->transform);
    }
}

}  // namespace polvera
