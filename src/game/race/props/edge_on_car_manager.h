#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/physics/ray.h"
#include "engine/scene/component.h"
#include "game/foundation/enums.h"

namespace polvera {

class DriftManager_Base;
class EdgeOnCarManager;
class InGameUI_3D_Manager;
class InGameUIManager;
class LineRenderer;
class OnCarUI;
class Transform;
inline namespace Torvane {
class VehicleController;
}

/// One of the four small triggers at the corners of the car that feel an edge zone along a wall.
class EdgeOnCar : public Component {
public:
    /// m: the reach of the capsule that feels a zone, as the car is built.
    static constexpr float kSensorRadius = 0.22f;
    /// m/s: slower than this, touching a zone does nothing.
    float minSpeedForEdge = 8.5f;

    Ref<EdgeOnCarManager> edgeOnCarManager;
    Ref<VehicleController> vehicleController;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Edge drifting: while a drift is in progress and a corner of the car is in an edge zone, a line runs from the car's
/// side to the wall and points come in every frame, the more the closer the wall. They are banked when the car has left
/// the zone and the line has faded, or when the drift ends well, and lost when a crash ends it.
class EdgeOnCarManager : public Component {
public:
    /// What the wall ray can hit.
    LayerMask layerMask = LayerMask::AllBut({kIgnoreRaysLayer});
    /// The rate: points per second are minLengthForEdgeScore × edgeScoreMultiplier over the divisor.
    float minLengthForEdgeScore = 25;
    /// m: the ray's reach.
    static constexpr float kRayLength = 15;

    void SetDriftManager(DriftManager_Base* manager);
    int EdgeDriftInstantScore() const { return edgeDriftInstantScore; }
    LineRenderer* GetLineRenderer() const { return lineRenderer.Get(); }
    bool LineAnimationActive() const { return lineAnimationActive; }
    bool IsOnEdge() const { return isOnEdge; }
    DriftState EdgeState() const { return edgeState; }

    void EventManager_OnDriftEnded(bool success, int instantScore);
    /// A corner of the car has come into an edge zone fast enough: only that corner keeps feeling.
    void EdgeColliderEntered(EdgeOnCar& edge);
    void EdgeColliderLeft();
    void HideOtherEdgeColliders(EdgeOnCar& kept);
    void ShowAllEdgeColliders();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void LineStep();
    void FadeLineRendererColor(bool increase);
    void EdgeEndedSuccessfully();

    std::array<Ref<EdgeOnCar>, 4> edgesOnCar;
    Ref<Transform> edgepointLeft, edgepointRight, activeEdgePoint;
    Ref<DriftManager_Base> driftManager;
    Ref<Transform> cameraTransform;
    Ref<InGameUIManager> inGameUIManager;
    Ref<InGameUI_3D_Manager> inGameUI_3D_Manager;
    Ref<OnCarUI> onCarUI;
    Ref<LineRenderer> lineRenderer;
    bool edgePointMoving = false;
    Color orgColor_1;
    /// The car's end of the line, which fades with the wall's.
    Color orgEndColor;
    /// Starts see-through, so that the first line fades in from nothing.
    Color dynColor_1 = Color{1, 1, 1, 0};
    bool isOnEdge = false;
    bool lineAnimationActive = false;
    bool edgeColliderChanged = false;
    Ref<Transform> carEdgeTransform;
    int edgeDriftInstantScore = 0;
    int tempEgeDriftInstantScore = 0;
    float edgeScoreMultiplier = 200;
    DriftState edgeState = DriftState::NoDrift;
    float deltaTime = 0;
    std::array<Vec3, 2> linePositions;
};

}  // namespace polvera
