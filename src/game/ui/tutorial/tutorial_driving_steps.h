#pragma once

#include "engine/ui/label.h"
#include "game/ui/tutorial/tutorial_base.h"

namespace polvera {

class AxisTouchButton;
class CapsuleCollider;
class GasAndSteerControl;
class LineRenderer;
class TutorialCarManager;

/// The first lesson: the race stands still, the gas button lit, until the player holds the gas; it runs while the gas
/// is held and stops again when it is let go. A zone further on moves the tutorial on.
class Tutorial_GasCheck : public Tutorial_Base {
public:
    /// The on-screen gas button.
    Ref<SceneObject> button;
    /// Whose words the pointer labels take.
    Ref<Label> textToCopyFrom;
    /// A label by the gas button.
    Ref<SceneObject> gasPointer;

    void Init() override;
    void SetButtonForFinger() override;
    void SetAcceleratorImage();
    void PutAcceleratorImageOverAccelerator(bool on);
    static void DisableOrEnableObjects(const std::vector<Ref<SceneObject>>& objects, bool active);

protected:
    void OnDisable() override;
    void OnFrame() override { PerFrameCheck(); }
    virtual void PerFrameCheck();
    /// Stops the race with the lesson's words on screen, or lets it run.
    void PauseRace(bool pause);
    /// Raises a highlight image of the overlay just under a button, where it lies.
    static void LayUnder(SceneObject& image, SceneObject& button);
    static void CopyText(Label* from, SceneObject& pointer);

    Ref<SceneObject> acceleratorImage;
    Ref<GasAndSteerControl> gasAndSteerControl;
};

/// The gas and one way of steering at once: the race stands still until both are held.
class Tutorial_GasAndSteerCheck : public Tutorial_GasCheck {
public:
    /// The on-screen steering button of the wanted way.
    Ref<SceneObject> steerButton;
    Ref<SceneObject> steerPointer;
    /// 1 is right, -1 left; 0 teaches no steering, and then steering stops the race.
    float wantedSteerValue = 1;

    void Init() override;
    void SetButtonForFinger() override;
    void PutSteerAndAcceleratorImage(bool on);
    /// Lays the overlay's gas highlight under the steering button instead.
    void SetSteerImage();

protected:
    void OnDisable() override;
    void PerFrameCheck() override;

    Ref<SceneObject> steerRightImage;
};

/// The same in slow motion, with a marker where the car's edge line meets the wall.
class Tutorial_GasAndSteerCheck_W_EdgeSlowMotion : public Tutorial_GasAndSteerCheck {
public:
    float timeScale = 0.3f;
    /// The marker, an element of the overlay.
    Ref<SceneObject> uiToShowEdge;
    /// The edge line has been found.
    bool flag = false;
    Vec3 positionToShowEdge;

    void Init() override;
    void TimeManager();
    void SetPos();
    /// Turns the marker to face the middle of the edge line on the screen.
    void TurnArrow();

protected:
    void OnDisable() override;
    void PerFrameCheck() override;

private:
    Ref<LineRenderer> lineRenderer;
};

/// Lets go of the gas and the steering and keeps their buttons out of use while the step lasts: the car coasts.
class Tutorial_CancelGasAndSteer : public Tutorial_Base {
public:
    Ref<AxisTouchButton> gasButton, steerButton;

    void Init() override;
    void CancelButtonClick();
    void ButtonsInteractable(bool interactable);

protected:
    void OnEnable() override;
    void OnDisable() override { ButtonsInteractable(true); }
};

/// Moves on after some seconds of race time, with the controls let go.
class Tutorial_WaitSeconds : public Tutorial_Base {
public:
    float secondsToWait = 1;
    Ref<AxisTouchButton> accelerator, rightOrLeft;

    void Init() override;

protected:
    void OnEnable() override;

private:
    Routine WaitSeconds();
};

/// Puts the car at the start of the lesson that its race part names, and the tutorial on that lesson's first step.
class Tutorial_ResetCarToPosition : public Tutorial_Base {
public:
    void Init() override;
};

/// A zone on the track: entering it moves the tutorial on to its step, from the step just before.
class Tutorial_Collider : public Component {
public:
    Ref<Tutorial_Base> tutorialBase;
    std::string layerToCollide = "CarBodyCollider";

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The end of a lesson's area: a car that gets here while the lesson lasts is put back at its start.
class Tutorial_BoundColliders : public Component {
public:
    TutorialSteps tutorialStepToCollide = TutorialSteps::NA;
    std::string layerToCollide = "CarBodyCollider";

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<TutorialManager> tutorialManager;
    Ref<TutorialCarManager> tutorialCarManager;
};

/// Under a step: while the step comes, one of the car's edge sensors is widened, so that an edge drift is easy to
/// begin, or given back its own size, or put out of use.
class Tutorial_ExpandEdgeDriftColliders : public Component {
public:
    /// Metres.
    static constexpr float kExpandedRadius = 10;
    bool expandEdgeDriftCollider = false;
    bool shrinkEdgeCollidersToOriginalSize = false;

private:
    void OnEnable() override;

    Ref<CapsuleCollider> colliderFR;
};

}  // namespace polvera
