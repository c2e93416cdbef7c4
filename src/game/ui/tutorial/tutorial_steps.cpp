#include "game/ui/tutorial/tutorial_steps.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/modification.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"

namespace polvera {
Tutorial_Track_SO::Tutorial_Track_SO() {
    track.raceType = RaceType::CLASSIC;
    track.worldName = WorldName::AIRPORT_WN;
    track.trackName = TrackName::AIRPORT_HANGAR_TUTORIAL;
    record.status = LockStatus::Purchased;
}

// Button steps

void Tutorial_JustNext_ClaimReward::Init() {
    girlToDisable.SetActive(false);
}

void Tutorial_JustNext_ClaimReward::OnFrame() {
    SceneObject* button = ButtonObject();
    const bool isShown = button && button->IsActive();
    if (!isShown) flag = true;
    if (!flag2 && flag && isShown) {
        flag2 = true;
        Tutorial_JustNext::Init();
        Tutorial_JustNext::SetButtonForFinger();
    }
}

void Tutorial_JustNext_ClickBackToMainMenu::Init() {
    if (Button* button = FindButton()) {
        Listen(button->onClick, [] {
            if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
                if (auto* menu = canvas->Find<StateMachine_MainMenu>()) menu->HomeAction();
            }
        });
    }
    Tutorial_JustNext::Init();
}

void Tutorial_JustNext_PurchaseModification::SetActive(bool active) {
    for (const Ref<SceneObject>& element : uiToDisable) {
        if (element) element->SetActive(active);
    }
}

void Tutorial_JustNext_PurchaseModification::OnDisable() {
    Tutorial_JustNext::OnDisable();
    SetActive(true);
}

void Tutorial_JustNext_W_ScrollRect::SetButtonForFinger() {
    StartRoutine(SetButtonForFingerCoroutine());
}

Routine Tutorial_JustNext_W_ScrollRect::SetButtonForFingerCoroutine() {
    Button* button = FindButton();
    if (!button) co_return;
    button->interactable = false;
    while (true) {
        buttonNewPosition = button->transform.Position().x;
        if (std::abs(buttonOldPosition - buttonNewPosition) <= 0.001f) break;
        buttonOldPosition = buttonNewPosition;
        co_yield EndOfFrame;
    }
    if (auto* scroll = button->object.FindInParents<ScrollView>()) scroll->horizontal = false;
    button->interactable = true;
    Tutorial_JustNext::SetButtonForFinger();
}

void Tutorial_Toggle_W_ScrollRect::Init() {
    Tutorial_Base::Init();
    SetHeaderAndBodyTextForInfoPanel();
    button = nullptr;
}

void Tutorial_Toggle_W_ScrollRect::OnFrame() {
    // A list fills itself after the step has begun: the toggle is taken when it is there.
    if (button) return;
    SceneObject* found = buttonObject.GetTransform();
    if (!found || !found->Find<Toggle>()) return;
    button = found;
    DealWithInSceneButton(*found);
    Listen(found->Get<Toggle>().onValueChanged, [this](bool isOn) { OnValueChanged(isOn); });
    StartRoutine(SetButtonForFingerCoroutine());
}

void Tutorial_Toggle_W_ScrollRect::OnValueChanged(bool isOn) {
    if (isOn) NextTutorialStep();
}

Routine Tutorial_Toggle_W_ScrollRect::SetButtonForFingerCoroutine() {
    Toggle& toggle = button->Get<Toggle>();
    toggle.interactable = false;
    while (true) {
        buttonNewPosition = button->transform.Position().x;
        if (std::abs(buttonOldPosition - buttonNewPosition) <= 0.001f) break;
        buttonOldPosition = buttonNewPosition;
        co_yield EndOfFrame;
    }
    if (auto* scroll = button->FindInParents<ScrollView>()) scroll->horizontal = false;
    toggle.interactable = true;
    if (tutorialUIManager && tutorialUIManager->tutorial_Panel_Type == Tutorial_Panel_Type::InfoPanel) {
        tutorialUIManager->CheckButtonPosition(*button);
    }
}

// Popup steps

void Tutorial_Welcome::Init() {
    Tutorial_JustPopUp::Init();
    TutorialUIManager& ui = *tutorialUIManager;
    if (ui.continueButton_PopUp) {
        if (auto* button = ui.continueButton_PopUp->Find<Button>())
            Listen(button->onClick, [this] { GoToRaceScene(); });
    }
    if (ui.skipButton_PopUp) ui.skipButton_PopUp->SetActive(true);
}

void Tutorial_Welcome::GoToRaceScene() {
    if (!tutorialManager || !track_SO) return;
    if (tutorialManager->tutorialCarManager) tutorialManager->tutorialCarManager->SetTutorialCar();
    GameManager& manager = *GameManager::Instance;
    manager.selectedTrack_SO = track_SO;
    manager.LoadLevel(manager.currentCarIndex);
}

}  // namespace polvera
