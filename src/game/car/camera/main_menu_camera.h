#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

class Camera;
class Modification;
class RectTransform;
class TextureView;
class RotateCamera;
inline namespace Torvane {
class VehicleController;
}

/// The garage's camera rig, which turns round the car while the camera under it moves in and out.
/// A viewpoint gives the rig its world rotation and the camera its local position.
///
/// It draws only while something moves: a glide, the player's turning, a modification's preview, the first 2 s of
/// a car on the stand, and a frame for each request. Otherwise its camera is off, and the screen keeps its last
/// picture.
class MainMenuCamera : public Component {
public:
    std::map<MainMenuStates, Ref<SceneObject>> stateCameraDict;
    std::map<Mods, Ref<SceneObject>> modCameraTransformDict;
    /// A child of the rig.
    Ref<SceneObject> mainCamera;
    Ref<RotateCamera> rotateCamera;
    /// Shows what the camera draws, behind the menu, and keeps it while the camera is off.
    Ref<TextureView> picture;

    /// Arrival, in metres and degrees.
    float errorVector = 0.01f;
    /// Of a glide, per second.
    float lerpTime = 5;
    /// Whether glides may move the camera: the player's turning stops one where it is.
    bool isDollyEnabled = false;
    /// Set by the modification preview while it orbits the rig itself.
    bool isModificationChanger = false;
    bool isCarRotatingManually = false;
    /// Asks for one more picture.
    bool shouldCameraRender = false;

    /// Stays where it is for a state without a viewpoint.
    void SetCameraTarget(MainMenuStates state);
    /// A kind without a viewpoint is seen from that of the paint.
    void SetCameraTarget(Mods mod);

    bool IsGliding() const { return isCameraRotating; }
    Camera& GetCamera() const { return *mCamera; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { SetCameraTarget(MainMenuStates::MainMenu); }
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override { FitPicture(); }
    /// To the screen and the quality, drawing anew when it changes.
    void FitPicture();
    void MoveCameraToTarget(const SceneObject& target);
    void SetTouchRotation(bool allowed);
    void OpenCarWindow();
    void CarLoaded(VehicleController&) { OpenCarWindow(); }
    void ItemAddedIntoBasket(Modification&) { shouldCameraRender = true; }

    Ref<Camera> mCamera;
    Vec3 newPos{};
    /// Euler angles of the rig.
    Vec3 newRot{};
    bool isCameraRotating = false;
    /// The 2 s after a car has come onto the stand.
    bool doCarAnimation = false;
    float timeSinceCarIsLoaded = 0;
};

/// Turns the garage camera's rig round the car as the player drags over the menu's empty space, with inertia after
/// the finger lifts. Pitch stays between the clamps.
class RotateCamera : public Component {
public:
    Ref<SceneObject> cameraEmptyGO;
    Ref<MainMenuCamera> mainMenuCamera;
    /// Degrees a frame.
    float xDelta = 0, yDelta = 0;
    /// Per second, towards the wanted angles.
    float rotationRate = 3;
    /// Per second, of the steps once the finger has lifted.
    float endRotationRate = 3;
    /// Of the rig's pitch, in degrees; positive looks down.
    float minClamp = -20, maxClamp = 10;
    bool isDragging = false;
    bool isRotating = false;
    /// Whether the current screen lets the player turn the view.
    bool isEnabled = true;

    /// In [min, max], expressed in [0, 360).
    static float ClampAngle(float angle, float min, float max);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void TakePointerStep(const PointerEvent& event);

    Ref<RectTransform> m_DraggingPlane;
    Vec3 globalMousePos{};
    float newRotX = 0, newRotY = 0;
    Vec3 oldRotation{};
};

/// Turns its object to face the way the camera looks.
class CameraFacingBillboard : public Component {
public:
    void FaceCamera(const Transform& camera);
};

/// Keeps the billboards below it facing the main camera, after everything else has moved.
class CameraFacingBillboardManager : public Component {
private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<SceneObject> mainCamera;
    std::vector<Ref<CameraFacingBillboard>> billboards;
};

/// Marks the menu's controls of the garage view.
class MainMenuControls : public Component {};

}  // namespace polvera
