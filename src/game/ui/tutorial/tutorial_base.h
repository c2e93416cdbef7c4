#pragma once

#include "engine/scene/component.h"
#include "game/ui/tutorial/tutorial_data.h"

namespace polvera {

class Button;
class TutorialManager;
class TutorialUIManager;

/// The contract of every step kind. The step machine switches the object of the current step on, then calls `Init`
/// and `SetButtonForFinger`; the step decides when to move on. Whatever a step listens to, it hears only while its
/// object is on, so a press after the step has gone neither moves the tutorial twice nor reaches a destroyed one.
class Tutorial_Base : public Component {
public:
    std::shared_ptr<const Tutorial_SO> tutorial_SO;
    Ref<TutorialManager> tutorialManager;
    /// 1-based place of the table in the manager's list; 0 when it is not there.
    int tutorialStepNumberOf_SO = 0;
    Ref<TutorialUIManager> tutorialUIManager;
    /// The elements raised above the overlay: the first, and the latest after it.
    Ref<SceneObject> currentPoppedUI;
    Ref<SceneObject> currentPoppedUI2;

    virtual void Init();
    virtual void SetButtonForFinger() {}
    void SetTutorialManager(TutorialManager& manager);
    void DealWithInSceneButton(SceneObject& objectToPop);
    void NextTutorialStep();
    void SetHeaderAndBodyTextForInfoPanel();
    void SetHeaderAndBodyTextForPopUpPanel();
    int TutorialStepNumberOf_SO() const { return tutorialStepNumberOf_SO; }

protected:
    void OnDisable() override;
    /// Returns the raised elements to their parents' drawing order.
    void LowerPoppedUI();
};

/// Waits for a press on one highlighted button.
class Tutorial_JustNext : public Tutorial_Base {
public:
    TutorialObject buttonObject;

    SceneObject* ButtonObject() { return buttonObject.GetTransform(); }
    void Init() override;
    void SetButtonForFinger() override;
    /// Moves the tutorial on at the button's next press, while this step lasts.
    void AddListener();

protected:
    Button* FindButton();
    /// A button that a screen makes after the step has begun is taken on the frame it appears.
    void OnFrame() override;
    /// Raises the button and listens to it, once it is there.
    bool SetUpButton();
    bool isButtonSetUp = false;
};

/// Shows the step's words in the popup panel, whose next button moves on.
class Tutorial_JustPopUp : public Tutorial_Base {
public:
    void Init() override;
};

}  // namespace polvera
