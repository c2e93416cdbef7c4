/*
 * Drives a tutorial step: it fills the tutorial's panel, lifts the button to press above the
 * overlay, and moves on when that button is pressed. Init sets a step up and needs
 * SetTutorialManager to have run first, since the manager leads to the UI and the texts. OnDisable
 * lowers whatever was lifted. A button that does not exist yet is looked for again each frame.
 */
#include "game/ui/tutorial/tutorial_base.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"

namespace polvera {

void Tutorial_Base::Init() {
    if (!tutorialUIManager && tutorialManager) tutorialUIManager = tutorialManager->object.Find<TutorialUIManager>();
    if (tutorialUIManager) tutorialUIManager->Init_UI(tutorial_SO);
}

void Tutorial_Base::SetTutorialManager(TutorialManager& manager) {
    // The first manager stays; later calls change neither it nor the step number.
    if (tutorialManager) return;
    tutorialManager = manager;
    tutorialStepNumberOf_SO = manager.tutorialList_SO->PositionOf(tutorial_SO.get());
}

void Tutorial_Base::DealWithInSceneButton(SceneObject& objectToPop) {
    // Two slots remember what LowerPoppedUI has to lower, so a step can lift at most two objects.
    if (!currentPoppedUI) {
        currentPoppedUI = objectToPop;
    } else {
        currentPoppedUI2 = objectToPop;
    }
    // What already draws above the overlay, such as a popup's button, stays where it is.
    int drawnAt = 0;
    for (SceneObject* above = objectToPop.Parent(); above; above = above->Parent()) {
        // A nested canvas that does not override sorting draws in its parent's order, so the climb
        // goes on to one that does, or to the root.
        if (const Canvas* holder = above->Find<Canvas>(); holder && (holder->overrideSorting || !above->Parent())) {
            drawnAt = holder->sortingOrder;
            break;
        }
    }
    Canvas* canvas = objectToPop.Find<Canvas>();
    if (!canvas) canvas = &objectToPop.Add<Canvas>();
    canvas->overrideSorting = true;
    const Canvas* overlay = tutorialUIManager ? tutorialUIManager->object.Find<Canvas>() : nullptr;
    // With the overlay at 100, a button drawn at 0 rises to 101, while one in a popup at 150 keeps
    // 150.
    canvas->sortingOrder = std::max(drawnAt, (overlay ? overlay->sortingOrder : TutorialUIManager::kSortingOrder) + 1);
}

void Tutorial_Base::NextTutorialStep() {
    if (tutorialManager) tutorialManager->NextTutorialStep();
}

void Tutorial_Base::SetHeaderAndBodyTextForInfoPanel() {
    if (tutorialManager) tutorialManager->ShowInfoPanel("", tutorial_SO->GetLocalizedBodyText());
}

void Tutorial_Base::SetHeaderAndBodyTextForPopUpPanel() {
    if (tutorialManager) tutorialManager->ShowInfoPanelWithpopUp("", tutorial_SO->GetLocalizedBodyText());
}

void Tutorial_Base::LowerPoppedUI() {
    for (const Ref<SceneObject>& popped : {currentPoppedUI, currentPoppedUI2}) {
        // The canvas itself remains, and DealWithInSceneButton reuses it if the object is lifted
        // again.
        if (Canvas* canvas = popped ? popped->Find<Canvas>() : nullptr) canvas->overrideSorting = false;
    }
}

void Tutorial_Base::OnDisable() {
    LowerPoppedUI();
}

// A press on one button

Button* Tutorial_JustNext::FindButton() {
    SceneObject* button = ButtonObject();
    return button ? button->Find<Button>() : nullptr;
}

void Tutorial_JustNext::Init() {
    // Must come first: it finds the UI manager, whose canvas gives the order that SetUpButton
    // lifts the button above.
    Tutorial_Base::Init();
    isButtonSetUp = false;
    SetUpButton();
    SetHeaderAndBodyTextForInfoPanel();
}

bool Tutorial_JustNext::SetUpButton() {
    // True comes back only from the call that does the work, so OnFrame places the finger once.
    if (isButtonSetUp || !FindButton()) return false;
    isButtonSetUp = true;
    DealWithInSceneButton(*ButtonObject());
    AddListener();
    return true;
}

void Tutorial_JustNext::OnFrame() {
    if (!isButtonSetUp && SetUpButton()) SetButtonForFinger();
}

void Tutorial_JustNext::AddListener() {
    // Heard only while this step lasts: a later press of the same button must not move the tutorial again.
    if (Button* button = FindButton()) Listen(button->onClick, [this] { NextTutorialStep(); });
}

void Tutorial_JustNext::SetButtonForFinger() {
    if (!isButtonSetUp) return;
    // The finger is placed only while the info panel is the one in use.
    if (!tutorialUIManager || tutorialUIManager->tutorial_Panel_Type != Tutorial_Panel_Type::InfoPanel) return;
    if (SceneObject* button = ButtonObject()) tutorialUIManager->CheckButtonPosition(*button);
}

void Tutorial_JustPopUp::Init() {
    Tutorial_Base::Init();
    SetHeaderAndBodyTextForPopUpPanel();
}

}  // namespace polvera
