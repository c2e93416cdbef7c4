#pragma once

#include <memory>

#include "engine/render/render_target.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class Camera;
class MeshRenderer;
class ReflectionProbe;

inline namespace Torvane {
class VehicleController;
}

/// The faces of a cube, as bits.
enum class FaceMaskEnum { Right = 1, Left = 2, Up = 4, Bottom = 8, Forward = 16, Backward = 32 };

/// A camera rig that draws the scene round `view` into the six faces of a cube, a face or a few at a time. It draws
/// every face once when the car arrives and, at the best quality, keeps drawing from the start of the race.
class RenderToCubemap : public Component {
public:
    /// Set by RenderTextureToProbe.
    std::shared_ptr<CubeTarget> cubemap;
    Ref<Transform> view;
    /// Never running itself, so that it does not take the screen.
    Ref<Camera> myCamera;
    Ref<SceneObject> driver;
    int facesRendered = 6;
    /// The next face to draw. A mask of several faces draws them all each time and stays as it is.
    FaceMaskEnum faceMask = FaceMaskEnum::Right;
    bool belongsToCar = true;
    bool isReflects = true;
    /// Otherwise it draws `realtimeRenderReflectionRenderPerSec` times a second.
    bool isWorksEveryFrame = true;
    int realtimeRenderReflectionRenderPerSec = 5;

    /// Draws until `isReflects` is false when it resumes.
    Routine RealtimeReflection();
    /// Steps `faceMask` to the next face: Right, Left, Up, Bottom, Forward, Backward, and round again.
    void RenderFace();
    /// One resumption of the routine: moves to `view`, then draws `facesRendered` faces.
    void RenderPass();
    /// Every face once, from where `view` is now.
    void RenderAllFaces();

private:
    void OnEnable() override;
    void EventManager_OnCarLoaded(VehicleController& vehicleController);
    void EventManager_OnRaceStarted();
    void MoveToView();
};

/// On a reflection probe: makes the cube that RenderToCubemap draws into, shows it through the probe, and anchors the
/// car's body to the probe once the car has loaded.
class RenderTextureToProbe : public Component {
public:
    std::shared_ptr<CubeTarget> cubemap;
    Ref<ReflectionProbe> probe;
    Ref<SceneObject> carBody;
    Ref<MeshRenderer> carBodyRenderer;
    /// Set in the scene.
    Ref<RenderToCubemap> renderToCubemap;
    int antiAliasingValue = 2;
    FilterMode filterMode = FilterMode::Bilinear;
    bool mipMap = true;
    bool generateMipMaps = true;
    /// The edge, in pixels.
    int resolution = 256;
    bool isAnchored = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void EventManager_OnCarLoaded(VehicleController& vehicleController);
};

}  // namespace polvera
