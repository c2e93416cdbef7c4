/*
 * Runs the race lessons by comparing the gas and steering values with what a step wants on each
 * frame, and stopping or resuming the race to match. The gas, steering and slow-motion steps form
 * a chain in which Init, OnDisable and the frame check build on the parent's version. Pause state,
 * time scale and audio belong to the whole game, so a step that changes them affects what follows
 * it. The trigger zones at the end work beside the steps: they move the tutorial on or have
 * TutorialCarManager put the car back.
 */
#include "game/ui/tutorial/tutorial_driving_steps.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "game/car/audio/audio_manager.h"
#include "game/car/input/gas_and_steer_control.h"
#include "game/car/input/touch_controls.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localize.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"

namespace polvera {
namespace {

bool IsPaused() {
    return GameManager::Instance && GameManager::Instance->GamePaused();
}

void SetActive(const Ref<SceneObject>& element, bool active) {
    // The frame checks call this again and again; an element already in the wanted state is left
    // alone, so it is not switched on anew each frame.
    if (element && element->IsActiveSelf() != active) element->SetActive(active);
}

/// Off and on again, so that its animation starts anew.
void Restart(SceneObject* element) {
    if (!element || !element->IsActiveSelf()) return;
    element->SetActive(false);
    element->SetActive(true);
}

Canvas& CanvasOf(SceneObject& element) {
    return element.Find<Canvas>() ? element.Get<Canvas>() : element.Add<Canvas>();
}

/// Whether the object is the car's body, on the layer that a zone looks for.
bool IsOnLayer(const Collider& other, const std::string& layerName) {
    return other.object.Layer() == LayerByName(layerName);
}

}  // namespace

// The gas

void Tutorial_GasCheck::Init() {
    Tutorial_Base::Init();
    if (SceneObject* controls = FindObject("Canvas 2D/Mobile Controls")) {
        gasAndSteerControl = controls->Find<GasAndSteerControl>();
    }
    // Comes before SetAcceleratorImage, because LayUnder derives both drawing orders from the one
    // the button has by then.
    if (button) DealWithInSceneButton(*button);
    SetHeaderAndBodyTextForInfoPanel();
    // The panel has its words but starts hidden; PauseRace shows it when the race stops.
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
    SetAcceleratorImage();
    if (gasPointer) {
        CopyText(textToCopyFrom.Get(), *gasPointer);
        gasPointer->SetActive(true);
    }
}

void Tutorial_GasCheck::SetButtonForFinger() {
    if (button && tutorialUIManager && tutorialUIManager->tutorial_Panel_Type == Tutorial_Panel_Type::InfoPanel) {
        tutorialUIManager->CheckButtonPosition(*button);
    }
}

void Tutorial_GasCheck::SetAcceleratorImage() {
    if (!tutorialUIManager) return;
    acceleratorImage = tutorialUIManager->object.FindChild("OtherUI/Accelerator");
    if (acceleratorImage && button) LayUnder(*acceleratorImage, *button);
}

void Tutorial_GasCheck::LayUnder(SceneObject& image, SceneObject& button) {
    Canvas& buttonCanvas = CanvasOf(button);
    // The image takes the button's former order and the button moves up by one: a button at 5 goes
    // to 6 and the image gets 5.
    const int former = buttonCanvas.sortingOrder;
    buttonCanvas.sortingOrder = former + 1;
    Canvas& imageCanvas = CanvasOf(image);
    imageCanvas.overrideSorting = true;
    imageCanvas.sortingOrder = former;
    // The glow is drawn a little larger than the button, centred on it, whatever the screen's shape.
    RectTransform& glow = RectTransform::Of(image);
    const Rect target = RectTransform::Of(button).WorldRect();
    const Rect own = glow.WorldRect();
    // The ratio of world sizes scales the glow's local size. With a button 200 wide and a glow of
    // local width 50 that covers 100, the result is 50 * 200 / 100 * 1.25 = 125, which covers 250.
    // An empty rectangle is skipped, as it would give a division by zero or a glow of no size.
    if (own.Width() > 0 && own.Height() > 0) glow.SetSize(glow.Size() * target.Size() / own.Size() * 1.25f);
    // SetPosition places the pivot, not the centre, so the difference is added. A centred pivot
    // gives 0; a pivot at the left edge of a glow 250 wide gives -125. The rectangle is read again
    // because SetSize has just changed it.
    const Vec2 pivotOffset = (glow.Pivot() - Vec2(0.5f)) * glow.WorldRect().Size();
    image.transform.SetPosition(Vec3(target.Center() + pivotOffset, 0));
}

void Tutorial_GasCheck::CopyText(Label* from, SceneObject& pointer) {
    if (!from) return;
    // The words in the language of the moment, though nothing has shown them yet.
    if (auto* words = from->object.Find<Localize>()) words->Init();
    // Inactive children are included because Init copies the words before it switches the pointer
    // on.
    if (auto* text = pointer.FindInChildren<Label>(Inactive::Include)) text->text = from->text;
}

void Tutorial_GasCheck::PutAcceleratorImageOverAccelerator(bool on) {
    SetActive(acceleratorImage, on);
    if (tutorialUIManager) Restart(tutorialUIManager->rightFinger_Info.Get());
}

void Tutorial_GasCheck::DisableOrEnableObjects(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& each : objects) SetActive(each, active);
}

void Tutorial_GasCheck::PauseRace(bool pause) {
    GameManager& manager = *GameManager::Instance;
    // The audio manager and the panel are optional here, but a GameManager must exist, since it is
    // used without a test.
    if (AudioManager* audio = AudioManager::Instance.Get()) pause ? audio->AudioOnPause() : audio->AudioOnUnpause();
    manager.GamePausedIntentionally(pause);
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(!pause);
    if (pause && tutorialUIManager) tutorialUIManager->PlayAnimation();
}

void Tutorial_GasCheck::PerFrameCheck() {
    if (!gasAndSteerControl) return;
    const float gas = gasAndSteerControl->GasToValue();
    // Only the two ends of the range act: 0 stops the race and 1 starts it. A value between them,
    // such as 0.5, leaves it running or stopped as it was.
    if (gas == 0) {
        // Without this return the pause, the panel and the finger animation would start over on
        // each frame that the gas is up.
        if (IsPaused()) return;
        PauseRace(true);
        PutAcceleratorImageOverAccelerator(true);
    } else if (gas == 1) {
        if (IsPaused()) {
            PauseRace(false);
            PutAcceleratorImageOverAccelerator(false);
        }
        gasAndSteerControl->Gas(1);
    }
}

void Tutorial_GasCheck::OnDisable() {
    Tutorial_Base::OnDisable();
    SetActive(gasPointer, false);
}

// The gas and the steering

void Tutorial_GasAndSteerCheck::Init() {
    Tutorial_GasCheck::Init();
    // The parent's Init has already raised the gas button, so this is the second raised element of
    // the step.
    if (steerButton) DealWithInSceneButton(*steerButton);
    SetHeaderAndBodyTextForInfoPanel();
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
    if (tutorialUIManager) steerRightImage = tutorialUIManager->object.FindChild("OtherUI/Right");
    // With a wanted value of 0 there is neither a steering highlight nor a pointer, though the
    // button above is still raised.
    if (steerRightImage && steerButton && wantedSteerValue != 0) LayUnder(*steerRightImage, *steerButton);
    if (steerPointer && wantedSteerValue != 0) {
        CopyText(textToCopyFrom.Get(), *steerPointer);
        steerPointer->SetActive(true);
    }
}

void Tutorial_GasAndSteerCheck::SetButtonForFinger() {
    Tutorial_GasCheck::SetButtonForFinger();
    if (wantedSteerValue != 0 && steerButton && tutorialUIManager &&
        tutorialUIManager->tutorial_Panel_Type == Tutorial_Panel_Type::InfoPanel) {
        tutorialUIManager->CheckButtonPosition(*steerButton);
    }
}

void Tutorial_GasAndSteerCheck::PutSteerAndAcceleratorImage(bool on) {
    if (wantedSteerValue != 0) SetActive(steerRightImage, on);
    SetActive(acceleratorImage, on);
    if (!tutorialUIManager) return;
    Restart(tutorialUIManager->leftFinger_Info.Get());
    Restart(tutorialUIManager->rightFinger_Info.Get());
}

void Tutorial_GasAndSteerCheck::SetSteerImage() {
    if (!tutorialUIManager) return;
    // Once Init has run, this makes both image references name one element, so
    // PutSteerAndAcceleratorImage switches the same image for both.
    steerRightImage = tutorialUIManager->object.FindChild("OtherUI/Accelerator");
    if (steerRightImage && steerButton) LayUnder(*steerRightImage, *steerButton);
}

void Tutorial_GasAndSteerCheck::PerFrameCheck() {
    if (!gasAndSteerControl) return;
    const float steer = gasAndSteerControl->SteerToValue(), gas = gasAndSteerControl->GasToValue();
    // With 1 wanted, steer 1 and gas 1 resume the race; steer 1 and gas 0.5 change nothing; steer
    // 0, or gas 0, stops it. The steering must match exactly, so with 0 wanted a turn either way
    // stops the race.
    if (steer == wantedSteerValue && gas != 0) {
        if (gas == 1) {
            if (IsPaused()) {
                PauseRace(false);
                PutSteerAndAcceleratorImage(false);
            }
            gasAndSteerControl->Steer(wantedSteerValue);
            gasAndSteerControl->Gas(1);
        }
    } else if (!IsPaused()) {
        PauseRace(true);
        PutSteerAndAcceleratorImage(true);
    }
    // Each pointer follows its own control, apart from the pause: at the right steering and gas
    // 0.5 only the gas pointer shows.
    if (wantedSteerValue != 0) SetActive(steerPointer, steer != wantedSteerValue);
    SetActive(gasPointer, gas != 1);
}

void Tutorial_GasAndSteerCheck::OnDisable() {
    Tutorial_GasCheck::OnDisable();
    if (wantedSteerValue != 0) SetActive(steerPointer, false);
}

// In slow motion, by the wall

void Tutorial_GasAndSteerCheck_W_EdgeSlowMotion::Init() {
    Tutorial_GasAndSteerCheck::Init();
    TimeManager();
}

void Tutorial_GasAndSteerCheck_W_EdgeSlowMotion::TimeManager() {
    GameManager::Instance->SetPlayingTimeScale(timeScale);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->AudioOnPause();
}

void Tutorial_GasAndSteerCheck_W_EdgeSlowMotion::PerFrameCheck() {
    Tutorial_GasAndSteerCheck::PerFrameCheck();
    // The search repeats on each frame until a car with an edge manager is there, and then ends
    // for good. The parent's check runs before it, so stopping and resuming do not wait for the
    // car.
    if (!flag) {
        SceneObject* car = FindWithTag("Player");
        const auto* edges = car ? car->Find<EdgeOnCarManager>() : nullptr;
        if (!edges) return;
        lineRenderer = edges->GetLineRenderer();
        flag = true;
    }
    if (!uiToShowEdge) return;
    // Two points are the least that the midpoint below can be taken from.
    const bool isShown = lineRenderer && lineRenderer->IsEnabled() && lineRenderer->positions.size() >= 2;
    // The marker is also hidden while time stands still; the default slow motion of 0.3 is well
    // above this limit.
    if (!isShown || Time::Scale() < 0.001f) {
        SetActive(uiToShowEdge, false);
        return;
    }
    SetActive(uiToShowEdge, true);
    positionToShowEdge = (lineRenderer->positions[0] + lineRenderer->positions[1]) * 0.5f;
    SetPos();
}

void Tutorial_GasAndSteerCheck_W_EdgeSlowMotion::SetPos() {
    const Camera* camera = Camera::Main();
    if (!camera || !uiToShowEdge) return;
    const Vec3 screen = camera->WorldToScreen(positionToShowEdge);
    // Only x and y are used; the depth that the projection returns is dropped so that the marker
    // stays in the overlay's plane.
    uiToShowEdge->transform.SetPosition({screen.x, screen.y, 0});
}

void Tutorial_GasAndSteerCheck_W_EdgeSlowMotion::TurnArrow() {
    const Camera* camera = Camera::Main();
    if (!camera || !uiToShowEdge) return;
    const Vec3 screen = camera->WorldToScreen(positionToShowEdge);
    const Vec3 way = Vec3(screen.x, screen.y, 0) - uiToShowEdge->transform.Position();
    // Once SetPos has put the marker on the point there is no direction left, and the last
    // rotation is kept.
    if (Length(way) < 1e-3f) return;
    // The angle is in radians from the x axis: a point straight above, with way (0, 10), gives a
    // quarter turn.
    uiToShowEdge->transform.SetRotation(Quat(Vec3(0, 0, std::atan2(way.y, way.x))));
}

void Tutorial_GasAndSteerCheck_W_EdgeSlowMotion::OnDisable() {
    Tutorial_GasAndSteerCheck::OnDisable();
    SetActive(uiToShowEdge, false);
    // The scale is reset only if it is still this step's own, so a different value set meanwhile
    // survives. The manager may already be gone when the object is switched off.
    if (GameManager* manager = GameManager::Instance.Get(); manager && manager->PlayingTimeScale() == timeScale) {
        manager->SetPlayingTimeScale(1);
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->AudioOnUnpause();
}

// Coasting and waiting

void Tutorial_CancelGasAndSteer::OnEnable() {
    // Runs before Init, as the step's object is switched on first, so only the step's own pad
    // references are used here.
    CancelButtonClick();
    ButtonsInteractable(false);
}

void Tutorial_CancelGasAndSteer::Init() {
    Tutorial_Base::Init();
    SetHeaderAndBodyTextForInfoPanel();
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
}

void Tutorial_CancelGasAndSteer::CancelButtonClick() {
    // Names the base version on purpose of effect: this class's own OnDisable would make the
    // buttons interactable instead.
    Tutorial_Base::OnDisable();
    for (const Ref<AxisTouchButton>& pad : {gasButton, steerButton}) {
        if (pad) pad->Release();
    }
}

void Tutorial_CancelGasAndSteer::ButtonsInteractable(bool interactable) {
    for (const Ref<AxisTouchButton>& pad : {gasButton, steerButton}) {
        if (auto* control = pad ? pad->object.Find<Control>() : nullptr) control->interactable = interactable;
    }
}

void Tutorial_WaitSeconds::OnEnable() {
    // The pads are released once and not blocked, so a new press during the wait still counts.
    for (const Ref<AxisTouchButton>& pad : {accelerator, rightOrLeft}) {
        if (pad) pad->Release();
    }
}

void Tutorial_WaitSeconds::Init() {
    Tutorial_Base::Init();
    SetHeaderAndBodyTextForInfoPanel();
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
    // The wait starts from Init, when the step is already set up, and ends in NextTutorialStep
    // without looking at the controls.
    StartRoutine(WaitSeconds());
}

Routine Tutorial_WaitSeconds::WaitSeconds() {
    co_yield Seconds(secondsToWait);
    NextTutorialStep();
}

void Tutorial_ResetCarToPosition::Init() {
    Tutorial_Base::Init();
    SetHeaderAndBodyTextForInfoPanel();
    if (!tutorialManager) return;
    if (tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
    // Kept last because it can move the tutorial to another step from inside this Init. The part
    // named by the current table decides the place; a part other than the two drift lessons moves
    // nothing.
    if (tutorialManager->tutorialCarManager) tutorialManager->tutorialCarManager->ResetCarToPosition();
}

// The zones

void Tutorial_Collider::OnTriggerEnter(Collider& other) {
    if (!tutorialBase || !IsOnLayer(other, layerToCollide)) return;
    auto* manager = tutorialBase->object.Root().Find<TutorialManager>();
    // A zone for step 7 acts only while the tutorial is at step 6, so driving through it again
    // later, or reaching it too early, does nothing.
    if (!manager || tutorialBase->TutorialStepNumberOf_SO() != TutorialManager::CurrentTutorialStep() + 1) return;
    manager->GoToSpecificTutorialStep(*tutorialBase->tutorial_SO);
}

void Tutorial_BoundColliders::OnFirstFrame() {
    if (SceneObject* canvas = FindObject("Tutorial Canvas")) tutorialManager = canvas->Find<TutorialManager>();
    // Copied once, on the first frame; if either reference is missing, the zone does nothing.
    if (tutorialManager) tutorialCarManager = tutorialManager->tutorialCarManager;
}

void Tutorial_BoundColliders::OnTriggerEnter(Collider& other) {
    if (!tutorialManager || !tutorialCarManager || !IsOnLayer(other, layerToCollide)) return;
    const Tutorial_SO* current = tutorialManager->CurrentTable();
    // A zone for the edge drift ignores the car during the normal drift. ResetCarToPosition then
    // picks the place from the same current table.
    if (current && current->Step() == tutorialStepToCollide) tutorialCarManager->ResetCarToPosition();
}

void Tutorial_ExpandEdgeDriftColliders::OnEnable() {
    SceneObject* car = FindWithTag("Player");
    SceneObject* sensor = car ? car->FindChild("Colliders/Edge Collider FR") : nullptr;
    colliderFR = sensor ? sensor->Find<CapsuleCollider>() : nullptr;
    if (!colliderFR) return;
    // Expanding wins if both flags are set, and with neither the radius is 0. Nothing here
    // restores it when the step goes, so the value lasts until it is set again, for instance by
    // the same component under a later step.
    colliderFR->SetRadius(expandEdgeDriftCollider             ? kExpandedRadius
                          : shrinkEdgeCollidersToOriginalSize ? EdgeOnCar::kSensorRadius
                                                              : 0.0f);
}

}  // namespace polvera
