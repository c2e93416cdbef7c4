#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class Animator;
class Button;
class Canvas;
class Image;
class ParabolaController;
class RaceTypeManager;
struct SceneProperties_SO;
inline namespace Torvane {
class VehicleCameraController;
class VehicleController;
}  // namespace Torvane

/// Points of a car that the cinematic camera looks at.
enum class LookAtPositions { Front, Center, Rear, FrontRight, FrontLeft, RearRight, RearLeft, Last, Car };

/// On every car: where each of its look-at points is.
class CinematicCameraPointsOnCar : public Component {
public:
    std::map<LookAtPositions, Ref<Transform>> cinematicCameraPositions;

    /// The car itself for a point it lacks.
    Transform& PointFor(LookAtPositions position);
};

/// One shot of the cinematic: the camera flies along the children of `movePoints` and looks at a point of the car.
struct CinematicObject {
    Ref<SceneObject> movePoints;
    LookAtPositions lookAtPoint = LookAtPositions::Center;
    /// m/s along the path.
    float speed = 1;
    /// Counted seconds of the shot; the fade to the next starts when they are reached.
    int fadeinTime = 3;
    /// The cinematic ends when this shot's time is reached.
    bool isLast = false;
    // The camera keeps the field of view of the scene; these are not applied.
    bool withZoom = false;
    float startFieldOfView = 60, endFieldOfView = 60;
};

/// On "Cinematic Objects": before the race, its own camera flies a sequence of shots round the freshly placed car,
/// fading through black between them, while the race camera draws nothing. Alone, the player may skip it; online, the
/// first shot repeats until the rival's car has arrived. At the end the race camera glides into place from the last
/// shot, the race clock's countdown begins, and a second later the cinematic-finished event is raised.
class CinematicController : public Component {
public:
    // Set in the scene.
    std::vector<CinematicObject> singleCinematicObjects;
    std::vector<CinematicObject> multiPlayerMasterCinematicObjects;
    std::vector<CinematicObject> multiPlayerClientCinematicObjects;
    Ref<Camera> m_camera;
    Ref<Transform> startPoint;
    /// A full-screen image with the animator of the fades and the button that skips.
    Ref<Image> fadePanel;
    /// The letterbox bars: "CinematicGo" takes them away.
    Ref<Animator> cinemascope;
    /// How the canvas that holds the fade panel is built: its copy stays for the rest of the race.
    std::shared_ptr<const ObjectTemplate> cinematicCanvasTemplate;

    /// Least seconds of a shot once the rival is there.
    int minSecondsForWait = 3;

    /// The rival's car has reported itself.
    void RivalLoaded();
    bool IsRivalLoaded() const { return isRivalLoaded; }
    /// Alone only.
    void SkipCinematic();

    /// Takes the road's tiling for the cinematic and for the race from the scene's table.
    void SetFloorMaterialTilingValues(const SceneProperties_SO& properties);

    /// A tap on the fade panel would skip now.
    bool CanSkip() const;
    int ActiveObjectIndex() const { return activeObjectIndex; }
    bool IsSkipped() const { return isSkipped; }
    bool IsFading() const { return isFading; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void CarLoadedAction(VehicleController& vehicleController);

    void StartShot(int index);
    Routine LoadingHandOver();
    Routine ShotTimeline();
    Routine WaitForRival();
    Routine Skipping();
    Routine EndSequence();
    Routine CameraGlide();
    /// The cinematic's tiling on the road materials in use for the first shots, the race's for the last.
    void ChangeTileOfRoadMaterial(bool isFirst);
    void SetFadeOpacity(float alpha);
    float FadeOpacity() const;
    const CinematicObject* CurrentShot() const;

    std::vector<CinematicObject>* currentCinematicObjects = &singleCinematicObjects;
    int activeObjectIndex = 0;
    int seconds = 0;
    int rivalWaitedSeconds = 0;
    bool isRivalLoaded = false;
    bool isSkipped = false;
    bool isFading = false;
    bool isMultiplayer = false;

    Ref<Transform> cinematicCamera;
    Ref<Animator> fadeAnimator;
    Ref<Button> skipButton;
    Ref<Camera> mainCamera;
    LayerMask tempCullingMask = LayerMask::All();
    Ref<SceneObject> main_vignette;
    Ref<SceneObject> canvas2d;
    Ref<SceneObject> cinematicCanvas_GO;
    Ref<Canvas> cinematicCanvas;
    Ref<RaceTypeManager> raceTypeManager;
    Ref<VehicleCameraController> vehicleCameraController;
    Ref<ParabolaController> parabolaController;
    Ref<SceneObject> m_car;
    Ref<CinematicCameraPointsOnCar> cinematicCameraPositions;
    Ref<Transform> currentLookAtPoint;
    Vec2 m_cinematicTileValuesOfRoadMaterial{1};
    Vec2 m_defaultTileValuesOfRoadMaterial{1};
    bool isFloorMaterialChangeable = false;
};

}  // namespace polvera
