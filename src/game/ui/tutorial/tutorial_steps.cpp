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
namespace {

/// The price of the first car's fifth paint, the one the tutorial has the player buy.
int FirstCarFifthPaintPrice() {
    const auto& paints = Database::Instance->allCars.at(0).GetModificationListForSelectedMod(Mods::Color);
    return paints.size() > 4 ? paints[4]->Price() : 0;
}

}  // namespace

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

void Tutorial_JustPopUp_AtStartRaceScene::Init() {
    Tutorial_Base::Init();
    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) {
        if (auto* races = panel->FindInChildren<RaceTypeManager>(Inactive::Include)) {
            driftManager = dynamic_cast<DriftManager*>(races->ActiveDriftManager());
        }
    }
    StartRoutine(OnRaceStarted());
    if (!pauseButton) pauseButton = FindObject("Race Buttons/Pause Button");
    if (!cameraButton) cameraButton = FindObject("Race Buttons/Camera Button");
    for (const Ref<SceneObject>& button : {pauseButton, cameraButton}) {
        if (button) button->SetActive(false);
    }
}

Routine Tutorial_JustPopUp_AtStartRaceScene::OnRaceStarted() {
    while (driftManager && !driftManager->IsRaceStarted()) co_yield EndOfFrame;
    SetHeaderAndBodyTextForPopUpPanel();
}

void Tutorial_JustPopUp_NowFinishRace::Init() {
    Tutorial_Base::Init();
    if (tutorialManager) {
        tutorialManager->ShowInfoPanelWithpopUp(
            "", LocalizationManager::Instance().GetLocalizedText(tutorial_SO->body, std::to_string(driftPoints)));
    }
}

// The drift lessons

void Tutorial_ShowTotalDriftScore::OnEnable() {
    Listen(EventManager::OnDriftEnded, [this] { driftIsActive = false; });
}

void Tutorial_ShowTotalDriftScore::OnFrame() {
    if (flag || driftIsActive) return;
    flag = true;
    SetHeaderAndBodyTextForPopUpPanel();
    if (UI_to_Pop) DealWithInSceneButton(*UI_to_Pop);
    if (UI_to_Show_W_Arrow && tutorialUIManager) tutorialUIManager->MoveArrowToUI(*UI_to_Show_W_Arrow, 0, 0);
}

void Tutorial_ShowTotalDriftScore::OnDisable() {
    Tutorial_Base::OnDisable();
    flag = false;
    driftIsActive = true;
}

// The end of the race

void Tutorial_FinishRace::OnFirstFrame() {
    SetSkipTutorial(false);
    if (DriftScoreText) {
        driftScoreTextParent = DriftScoreText->object.Parent();
        if (driftScoreTextParent) driftScoreTextParent->SetActive(true);
    }
}

void Tutorial_FinishRace::SetSkipTutorial(bool active) {
    if (skipTutorial) skipTutorial->SetActive(!active);
    for (const Ref<SceneObject>& lap : {lapBG, lapHeader, lapText}) {
        if (lap && active) lap->SetActive(true);
    }
}

void Tutorial_FinishRace::OnFrame() {
    SceneObject* panel = FindObject("Canvas 2D/Main Panel");
    auto* display = panel ? panel->Find<InGameUIManager>() : nullptr;
    const int total = display ? display->TotalDriftScore() : 0;
    if (DriftScoreText) {
        DriftScoreText->text = fmt::format("<color=#FFCF24>{}</color> / {}", total, driftPointsRequired);
    }
    if (total > driftPointsRequired && !flag) FinishRace();
}

void Tutorial_FinishRace::FinishRace() {
    if (driftScoreTextParent) driftScoreTextParent->SetActive(false);
    flag = true;
    EventManager::GameOver(true, RaceFinishDetail::NONE);
    SetSkipTutorial(true);
    // The goal reached, the tutorial moves on to the result.
    if (auto* manager =
            FindObject("Tutorial Canvas") ? FindObject("Tutorial Canvas")->Find<TutorialManager>() : nullptr) {
        manager->NextTutorialStep();
    }
}

void Tutorial_OnRaceFinished::OnFirstFrame() {
    AddMoneyForCar();
    if (auto* cars = object.Root().Find<TutorialCarManager>()) cars->ResetTutorialCar();
}

void Tutorial_OnRaceFinished::AddMoneyForCar() {
    GameProgress& progress = *GameProgress::Instance;
    if (progress.Balance(CurrencyInGame::Car_Card) < carCardAmountToGive) {
        progress.MoneyChange(carCardAmountToGive, CurrencyInGame::Car_Card, CurrencySource::FreeRewards);
    }
    paintCardAmountToGive = FirstCarFifthPaintPrice() - 3;
    if (progress.Balance(CurrencyInGame::Paint_Card) < paintCardAmountToGive) {
        progress.MoneyChange(paintCardAmountToGive, CurrencyInGame::Paint_Card, CurrencySource::FreeRewards);
    }
}

}  // namespace polvera
