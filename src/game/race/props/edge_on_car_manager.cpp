/*
 * Turns contact between the car's corners and edge zones into points. The corner triggers report
 * to the manager, which records the contact in flags; OnFrame reads them and runs LineStep while a
 * drift is active. LineStep fades the line, casts the wall ray and adds to edgeDriftInstantScore,
 * which is then banked through the two UI managers or dropped on a crash. SetDriftManager must
 * have supplied a manager before any line can appear.
 */
#include "game/race/props/edge_on_car_manager.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/race/drift/drift_manager_base.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/race/ui/on_car_ui.h"

namespace polvera {
namespace {

constexpr const char* kEdgeColliderPaths[] = {"Colliders/Edge Collider FL", "Colliders/Edge Collider RL",
                                              "Colliders/Edge Collider FR", "Colliders/Edge Collider RR"};
/// Per second, of the way left: how quickly the line fades and its origin slides along the side.
constexpr float kFadePace = 5;
constexpr float kSlidePace = 5;
/// Metres along the car within which the line's origin counts as come to the touching corner.
constexpr float kSlideReach = 0.2f;

}  // namespace

void EdgeOnCar::OnCreate() {
    SceneObject& root = object.Root();
    edgeOnCarManager = root.Find<EdgeOnCarManager>();
    vehicleController = root.Find<VehicleController>();
}

void EdgeOnCar::OnTriggerEnter(Collider& other) {
    if (other.object.tag != "EdgeFlag" || !edgeOnCarManager || !vehicleController) return;
    // Speed counts at entry alone: a car that slows down inside the zone keeps its contact.
    if (vehicleController->speed() > minSpeedForEdge) edgeOnCarManager->EdgeColliderEntered(*this);
}

void EdgeOnCar::OnTriggerExit(Collider& other) {
    // No speed test here, or a car that had slowed down would never let go of the zone.
    if (other.object.tag == "EdgeFlag" && edgeOnCarManager) edgeOnCarManager->EdgeColliderLeft();
}

void EdgeOnCarManager::OnCreate() {
    for (std::size_t i = 0; i < edgesOnCar.size(); ++i) {
        if (SceneObject* edge = object.FindChild(kEdgeColliderPaths[i])) edgesOnCar[i] = edge->Find<EdgeOnCar>();
    }
    if (SceneObject* left = object.FindChild("Colliders/Edge Point Left")) edgepointLeft = left->transform;
    if (SceneObject* right = object.FindChild("Colliders/Edge Point Right")) edgepointRight = right->transform;
    edgeScoreMultiplier = float(GameConstants::EdgeDriftMultiplier);
    if (GameManager::IsMenuScene()) {
        for (const Ref<EdgeOnCar>& edge : edgesOnCar)
            if (edge) edge->object.SetActive(false);
        // In the menu the line renderer and the UI stay unset, so LineStep would return at once.
        return;
    }
    if (SceneObject* canvas = FindWithTag("Canvas3DMainPanel")) {
        inGameUI_3D_Manager = canvas->FindInChildren<InGameUI_3D_Manager>(Inactive::Include);
        if (inGameUI_3D_Manager) onCarUI = inGameUI_3D_Manager->object.FindInParents<OnCarUI>();
    }
    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) inGameUIManager = panel->Find<InGameUIManager>();
    if (SceneObject* camera = FindWithTag("MainCamera")) cameraTransform = camera->Root().transform;
    lineRenderer = object.Find<LineRenderer>();
    if (lineRenderer) {
        lineRenderer->SetEnabled(false);
        // The colours as set up are kept as the full-strength goal, because the fades overwrite
        // those on the renderer.
        orgColor_1 = lineRenderer->startColor;
        orgEndColor = lineRenderer->endColor;
    }
    edgeState = DriftState::NoDrift;
}

void EdgeOnCarManager::OnEnable() {
    Listen(EventManager::OnDriftEnded, &EdgeOnCarManager::EventManager_OnDriftEnded);
}

void EdgeOnCarManager::SetDriftManager(DriftManager_Base* manager) {
    driftManager = manager ? Ref<DriftManager_Base>(*manager) : Ref<DriftManager_Base>();
}

void EdgeOnCarManager::EdgeColliderEntered(EdgeOnCar& edge) {
    carEdgeTransform = edge.transform;
    // With the other corners off, a second touch can't take the line away from this one.
    HideOtherEdgeColliders(edge);
    edgeColliderChanged = isOnEdge = lineAnimationActive = true;
}

void EdgeOnCarManager::EdgeColliderLeft() {
    ShowAllEdgeColliders();
    // lineAnimationActive stays set, so that LineStep can fade the line out and bank the points.
    isOnEdge = false;
}

void EdgeOnCarManager::HideOtherEdgeColliders(EdgeOnCar& kept) {
    for (const Ref<EdgeOnCar>& edge : edgesOnCar)
        if (edge && edge.Get() != &kept) edge->object.SetActive(false);
}

void EdgeOnCarManager::ShowAllEdgeColliders() {
    for (const Ref<EdgeOnCar>& edge : edgesOnCar)
        if (edge) edge->object.SetActive(true);
}

void EdgeOnCarManager::OnFrame() {
    deltaTime = Time::Delta();
    if (onCarUI) onCarUI->InternalUpdate();
    const GameManager* manager = GameManager::Instance.Get();
    if (manager && manager->GamePaused()) return;
    // A contact made before the drift waits here: the line is still hidden, so the block below
    // leaves lineAnimationActive set and the line starts with the drift.
    if (lineAnimationActive && driftManager && driftManager->IsDriftActive()) {
        LineStep();
        return;
    }
    if (lineRenderer && lineRenderer->IsEnabled()) {
        lineRenderer->SetEnabled(false);
        lineAnimationActive = false;
    }
}

void EdgeOnCarManager::LineStep() {
    if (!carEdgeTransform || !edgepointLeft || !edgepointRight || !lineRenderer) return;
    // The sign of the corner's local x picks the side, so corners left of the car's middle must
    // have a negative x.
    const bool isLeft = carEdgeTransform->LocalPosition().x < 0;
    activeEdgePoint = isLeft ? edgepointLeft : edgepointRight;
    const float yawOffset = isLeft ? -90.0f : 90.0f;
    // Done once for each contact; the origin then starts sliding toward the new corner.
    if (edgeColliderChanged) {
        lineRenderer->SetEnabled(true);
        edgeColliderChanged = false;
        edgePointMoving = true;
    }
    if (!isOnEdge) {
        // The lerp nears 0 without reaching it, so 0.1 counts as gone. At 0.02 s a frame alpha
        // keeps 0.9 of itself, and a line at 1 gets there in 22 frames.
        if (dynColor_1.a > 0.1f) {
            FadeLineRendererColor(false);
        } else {
            // The next OnFrame finds this cleared and switches the renderer off.
            lineAnimationActive = false;
            edgeState = DriftState::Ended;
            EdgeEndedSuccessfully();
        }
    } else if (dynColor_1.a != 1) {
        FadeLineRendererColor(true);
    }
    if (edgePointMoving) {
        // Only the distance along the car is compared, though the move itself goes toward the
        // corner in all three axes.
        if (std::abs(activeEdgePoint->LocalPosition().z - carEdgeTransform->LocalPosition().z) > kSlideReach) {
            activeEdgePoint->SetPosition(
                Lerp(activeEdgePoint->Position(), carEdgeTransform->Position(), kSlidePace * deltaTime));
        } else {
            edgePointMoving = false;
        }
    }
    // The ray goes level and square to the camera's view, not to the car's: with the camera at yaw
    // 30, the left side casts at -60. Without a camera the car's own yaw serves.
    const float cameraYaw = cameraTransform ? cameraTransform->EulerAngles().y : object.transform.EulerAngles().y;
    activeEdgePoint->SetRotation(Euler(0, cameraYaw + yawOffset, 0));

    const Vec3 origin = activeEdgePoint->Position();
    const RigidBody* body = object.Find<RigidBody>();
    // The car's own body is left out, since the ray starts at its side and could hit it first.
    const std::optional<RayHit> hit =
        Physics::CastRay({origin, activeEdgePoint->Forward(), kRayLength},
                         {.layers = layerMask, .triggers = Triggers::Ignore, .ignoredBody = body});
    // A ray that meets no wall measures nothing: the line shrinks to the car's side and no points come in.
    linePositions = {hit ? hit->point : origin, origin};
    lineRenderer->positions = {linePositions[0], linePositions[1]};

    // A new line takes one step to become Ready, with its score cleared, and one more to become
    // Drifting. A drift that ends leaves this state alone, so the ending paths must clear the
    // score themselves.
    if (edgeState == DriftState::Drifting) {
        if (hit && inGameUI_3D_Manager) inGameUI_3D_Manager->SetTextPos(linePositions[1]);
    } else if (edgeState == DriftState::Ready) {
        edgeState = DriftState::Drifting;
        if (hit && inGameUI_3D_Manager) inGameUI_3D_Manager->SetTextPos(linePositions[1]);
    } else {
        edgeState = DriftState::Ready;
        edgeDriftInstantScore = 0;
    }

    if (hit) {
        // Anything within 2 m pays the same, as the divisor stops at 20. With a multiplier of 200
        // and a frame of 0.02 s, the product is 100: 5 points at 2 m or less, and 100 / 40 = 2.5,
        // cut to 2, at 4 m.
        const float divisor = Clamp(Length(linePositions[0] - origin) * 10, 20.0f, 500.0f);
        edgeDriftInstantScore += int(minLengthForEdgeScore * edgeScoreMultiplier * deltaTime / divisor);
    }
    // The text is set only when the score has changed.
    if (edgeDriftInstantScore != tempEgeDriftInstantScore) {
        if (inGameUI_3D_Manager) inGameUI_3D_Manager->SetActiveTextScore(edgeDriftInstantScore);
        tempEgeDriftInstantScore = edgeDriftInstantScore;
    }
}

void EdgeOnCarManager::FadeLineRendererColor(bool increase) {
    const Color target = increase ? orgColor_1 : orgColor_1.WithAlpha(0);
    dynColor_1 = Lerp(dynColor_1, target, kFadePace * deltaTime);
    if (inGameUI_3D_Manager) inGameUI_3D_Manager->SetAciveScoreTextColor(dynColor_1.a);
    if (!lineRenderer) return;
    lineRenderer->startColor = dynColor_1;
    // Scaling by the line's alpha keeps the car's end in proportion: an end alpha of 0.5 becomes
    // 0.25 when the line is at 0.5.
    lineRenderer->endColor = orgEndColor.WithAlpha(orgEndColor.a * dynColor_1.a);
}

void EdgeOnCarManager::EdgeEndedSuccessfully() {
    if (inGameUI_3D_Manager) inGameUI_3D_Manager->EdgeEndedSuccessfully(edgeDriftInstantScore);
    if (inGameUIManager) inGameUIManager->CalculateTotalEdgeScore(edgeDriftInstantScore);
    // Cleared after both UI managers have had it, so that the end of the drift can't bank the same
    // points again.
    edgeDriftInstantScore = 0;
}

void EdgeOnCarManager::EventManager_OnDriftEnded(bool success, int /*instantScore*/) {
    if (!success) {
        if (inGameUI_3D_Manager) inGameUI_3D_Manager->Crash(edgeDriftInstantScore);
        edgeDriftInstantScore = 0;
        // The crash closes the contact here, without waiting for the corner to leave the zone.
        ShowAllEdgeColliders();
        isOnEdge = false;
    } else if (edgeDriftInstantScore != 0) {
        EdgeEndedSuccessfully();
    }
}

}  // namespace polvera
