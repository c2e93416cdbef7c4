#pragma once

#include "engine/ui/image.h"
#include "game/ui/tutorial/tutorial_data.h"

namespace polvera {

class TutorialManager;

/// Lays out the overlay for each step: the guide in the menu or the phone in a race, the speech box with the step's
/// words, the dimming, the two fingers, the arrow and the bars that frame a button; and asks before a skip.
class TutorialUIManager : public Component {
public:
    /// The overlay's drawing order: above the screens and the race's result, under the popups.
    static constexpr int kSortingOrder = 45;
    /// The info panel's words and fingers: above the popups as well.
    static constexpr int kPointerSortingOrder = 55;

    Ref<TutorialManager> tutorialManager;
    Tutorial_UI_Type tutorial_UI_Type = Tutorial_UI_Type::PointerPanel;
    Tutorial_Panel_Type tutorial_Panel_Type = Tutorial_Panel_Type::InfoPanel;
    Ref<SceneObject> girl_Info, phone_Info, container_Info, text_Info, arrowContainer_Info;
    Ref<Image> background_Info;
    Ref<SceneObject> rightFinger_Info, leftFinger_Info;
    Ref<SceneObject> buttonBackgroundTop_Info, buttonBackgroundBottom_Info, skipTextButton_Info;
    Ref<SceneObject> girl_PopUp, phone_PopUp, container_PopUp, continueButton_PopUp, arrow_PopUp, text_PopUp;
    Ref<Image> background_PopUp;
    Ref<SceneObject> arrowContainer_PopUp, buttonBackgroundTop_PopUp, buttonBackgroundBottom_PopUp;
    Ref<SceneObject> skipButton_PopUp, skipTextButton_PopUp;
    std::shared_ptr<const Tutorial_SO> tutorial_SO;

    void Init_UI(std::shared_ptr<const Tutorial_SO> table);
    void DeactivateFingersandArrow();
    void SetPositions();
    /// Fires "PlayAnimation" on the pieces that are on, and sends the guide to her side in the menu.
    void PlayAnimation();
    void DealWithClosingStep();
    /// The right finger for a button on the right half, or high in the far left; the left finger otherwise.
    void CheckButtonPosition(SceneObject& button);
    void MoveFinger(SceneObject& button, SceneObject& finger);
    /// At a lower corner of the target, turned towards it, offset by (x, y) pixels.
    void MoveArrowToUI(SceneObject& target, float x, float y);
    void MoveArrow(SceneObject& target, float x, float y) { MoveArrowToUI(target, x, y); }
    void MoveArrow_2(SceneObject& target) { MoveArrowToUI(target, 0, 0); }
    /// A finger for info-panel steps only.
    void SetButtonPositionForFinger(SceneObject& button) {
        if (tutorial_Panel_Type == Tutorial_Panel_Type::InfoPanel) CheckButtonPosition(button);
    }
    void ClickOnSkipTutorial();
    SceneObject& LeftFinger_Info() { return *leftFinger_Info; }
    SceneObject& RightFinger_Info() { return *rightFinger_Info; }

private:
    void OnEnable() override;
    void SetPointerPanel();
    /// On the button's centre, the hand below it, or above it where there is no room below.
    static void PlaceFinger(SceneObject& button, SceneObject& pointer);
    /// Screens slide in: the finger keeps to its button while it moves.
    void OnLateFrame() override;
    Ref<SceneObject> fingerTarget, finger;
};

}  // namespace polvera
