#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The garage's camera rig, which turns round the car while the camera under it moves in and out.
/// A viewpoint gives the rig its world rotation and the camera its local position.
class MainMenuCamera : public Component {
public:
    std::map<MainMenuStates, Ref<SceneObject>> stateCameraDict;
    std::map<Mods, Ref<SceneObject>> modCameraTransformDict;
    /// A child of the rig.
    Ref<SceneObject> mainCamera;
    /// Set by the modification preview while it turns the rig itself: touches do not turn it then.
    bool isModificationChanger = false;

    /// Whether the garage camera draws; it draws on demand.
    bool ShouldCameraRender() const { return shouldCameraRender; }
    void ShouldCameraRender(bool value) { shouldCameraRender = value; }
    /// Whether the camera moves in and out.
    bool IsDollyEnabled() const { return isDollyEnabled; }
    void IsDollyEnabled(bool value) { isDollyEnabled = value; }

    /// Stays where it is for a state without a viewpoint.
    void SetCameraTarget(MainMenuStates state);
    /// A kind without a viewpoint is seen from that of the paint.
    void SetCameraTarget(Mods mod);

private:
    void OnPhysicsStep() override;
    void MoveCameraToTarget(const Transform& target);

    Vec3 newPos{};
    Quat newRot{};
    bool isCameraRotating = false;
    bool shouldCameraRender = true;
    bool isDollyEnabled = true;
};

}  // namespace polvera
