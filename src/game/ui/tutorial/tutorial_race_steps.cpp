#include "game/ui/tutorial/tutorial_race_steps.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"

namespace polvera {

// Popups of the race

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
