/*
 * Teaches the drift lessons during the race and then ends it. TutorialManager starts each step
 * through Init; the popups come up at once, after the start signal, or when a drift event or the
 * grace circle's value calls for them. The lessons that wait use a flag to speak once per
 * activation and reset it in OnDisable, so that a repeated lesson waits afresh.
 * Tutorial_FinishRace then watches the score, ends the race as won and advances the tutorial, and
 * Tutorial_OnRaceFinished hands out the cards and resets the tutorial car.
 */
#include "game/ui/tutorial/tutorial_race_steps.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/slider.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"

namespace polvera {
namespace {

// Shared by the call that hides the button at the start and the one that shows it after the race,
// so both reach the same object.
constexpr char kRecordButtonPath[] = "Recorder/Panel/Record Button Panel/Record Button";

}  // namespace

// Popups of the race

void Tutorial_JustPopUp_AtStartRaceScene::Init() {
    Tutorial_Base::Init();
    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) {
        if (auto* races = panel->FindInChildren<RaceTypeManager>(Inactive::Include)) {
            // Null when the active rules are not a DriftManager. OnRaceStarted then has no start
            // to wait for and speaks after the start signal's second alone.
            driftManager = dynamic_cast<DriftManager*>(races->ActiveDriftManager());
        }
    }
    StartRoutine(OnRaceStarted());
    // The path is only tried for a button that the scene has not already set, and a scene without
    // the button is accepted.
    if (!pauseButton) pauseButton = FindObject("Race Buttons/Pause Button");
    if (!cameraButton) cameraButton = FindObject("Race Buttons/Camera Button");
    for (const Ref<SceneObject>& button : {pauseButton, cameraButton}) {
        if (button) button->SetActive(false);
    }
    DeactivateRecordButton();
}

void Tutorial_JustPopUp_AtStartRaceScene::DeactivateRecordButton() {
    if (SceneObject* record = FindObject(kRecordButtonPath)) record->SetActive(false);
}

Routine Tutorial_JustPopUp_AtStartRaceScene::OnRaceStarted() {
    while (driftManager && !driftManager->IsRaceStarted()) co_yield EndOfFrame;
    // After the start signal, which would otherwise stand still behind the words.
    co_yield Seconds(kStartSignalSeconds);
    SetHeaderAndBodyTextForPopUpPanel();
}

void Tutorial_JustPopUp_NowFinishRace::Init() {
    Tutorial_JustPopUp::Init();
    // Has to follow the base Init: words written to the label after this would still show their
    // XX.
    ChangeTextToShowRequiredDriftPoints();
}

void Tutorial_JustPopUp_NowFinishRace::ChangeTextToShowRequiredDriftPoints() {
    if (!text && tutorialUIManager && tutorialUIManager->text_PopUp)
        text = tutorialUIManager->text_PopUp->Find<Label>();
    if (!text) return;
    const std::string points = std::to_string(driftPoints);
    for (std::size_t at = text->text.find("XX"); at != std::string::npos; at = text->text.find("XX", at)) {
        text->text.replace(at, 2, points);
        // Goes on behind the inserted number, so its digits are not searched again. With 1500, "XX
        // / XX" becomes "1500 / XX", the search resumes at index 4, and the result is "1500 /
        // 1500".
        at += points.size();
    }
}

void Tutorial_JustPopUp_EdgeDrift::Init() {
    Tutorial_JustPopUp::Init();
    ShowEdgeDrift();
    SetText();
    if (arrowContainer) arrowContainer->SetActive(true);
}

void Tutorial_JustPopUp_EdgeDrift::ShowEdgeDrift() {
    SceneObject* car = FindWithTag("Player");
    const Camera* camera = Camera::Main();
    // This runs every late frame, so a car or camera that is not there yet only leaves the arrow
    // where it was until a later frame.
    if (!car || !camera || !arrowContainer) return;
    // The line's own end at the car while an edge is being drawn; otherwise the point it is drawn from, on the car's
    // right, the side of the sensor that the lesson widens.
    const auto* edges = car->Find<EdgeOnCarManager>();
    const LineRenderer* line = edges ? edges->GetLineRenderer() : nullptr;
    Vec3 point = car->transform.Position();
    if (line && edges->LineAnimationActive() && line->positions.size() >= 2) {
        // Index 1 is the line's second point, which is why at least two points are asked for
        // above.
        point = line->positions[1];
    } else if (SceneObject* edgePoint = car->FindChild("Colliders/Edge Point Right")) {
        point = edgePoint->transform.Position();
    }
    const Vec3 screen = camera->WorldToScreen(point);
    // The depth that WorldToScreen returns is dropped, so that the box stays in the plane of the
    // interface.
    arrowContainer->transform.SetPosition({screen.x, screen.y, 0});
}

void Tutorial_JustPopUp_EdgeDrift::SetText() {
    if (!arrowContainer) return;
    // The popup carries the words of this lesson; the box is there for its arrow alone, so any
    // text in it is cleared.
    if (auto* text = arrowContainer->FindInChildren<Label>(Inactive::Include)) text->text.clear();
}

void Tutorial_JustPopUp_EdgeDrift::OnDisable() {
    Tutorial_JustPopUp::OnDisable();
    if (arrowContainer) arrowContainer->SetActive(false);
}

void Tutorial_JustPopUp_To_ShowSomething::Init() {
    Tutorial_JustPopUp::Init();
    if (UI_to_Pop) DealWithInSceneButton(*UI_to_Pop);
    if (UI_to_Show_W_Arrow && tutorialUIManager) {
        tutorialUIManager->MoveArrowToUI(*UI_to_Show_W_Arrow, arrow_x_Position, arrow_y_Position);
    }
}

// The drift lessons

void Tutorial_ShowTotalDriftScore::OnEnable() {
    // The event only clears the mark and the popup comes from OnFrame. Since driftIsActive starts
    // out true, nothing shows until a drift has ended.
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
    // Both go back to their starting values, so the step waits for a new drift when it is switched
    // on again.
    flag = false;
    driftIsActive = true;
}

void Tutorial_ShowTotalEdgeDriftScore::Init() {
    Tutorial_Base::Init();
    // Clears the view while the player drives. The manager shows the panel just before it calls
    // Init, so this later call decides; the drift's end brings the picture back.
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
}

void Tutorial_ShowTotalEdgeDriftScore::OnEnable() {
    Listen(EventManager::OnDriftEnded, [this] {
        // Later drifts also raise the event, but only the first one since the step was switched on
        // may open the popup.
        if (flag) return;
        flag = true;
        SetHeaderAndBodyTextForPopUpPanel();
        if (UI_to_Pop) DealWithInSceneButton(*UI_to_Pop);
        if (UI_to_Show_W_Arrow && tutorialUIManager) tutorialUIManager->MoveArrowToUI(*UI_to_Show_W_Arrow, 0, 0);
        if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(false);
    });
}

void Tutorial_ShowTotalEdgeDriftScore::OnDisable() {
    Tutorial_Base::OnDisable();
    flag = false;
}

void Tutorial_ShowLoosingDrift::Init() {
    Tutorial_Base::Init();
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(true);
}

void Tutorial_ShowLoosingDrift::OnFrame() {
    if (flag || !UI_to_Show_W_Arrow) return;
    // Looked up again each frame, so a circle that appears after the step has begun is still
    // found.
    const auto* indicator = UI_to_Show_W_Arrow->FindInParents<Slider>();
    if (!indicator) return;
    // The circle is empty while no drift runs, and fills as one begins: only one that was full can be running out.
    if (indicator->Value() >= kLosingBelow) isArmed = true;
    // For values of 0, 0.4, 0.8 and 0.55 in turn, the first two do nothing, 0.8 arms the step and
    // 0.55 opens the popup.
    if (!isArmed || indicator->Value() >= kLosingBelow) return;
    SetHeaderAndBodyTextForPopUpPanel();
    if (UI_to_Pop) DealWithInSceneButton(*UI_to_Pop);
    if (tutorialUIManager) tutorialUIManager->MoveArrowToUI(*UI_to_Show_W_Arrow, arrow_x_Position, arrow_y_Position);
    if (tutorialManager && tutorialManager->infoPanelManager) tutorialManager->infoPanelManager->HideCanvas(false);
    flag = true;
}

void Tutorial_ShowLoosingDrift::OnDisable() {
    Tutorial_Base::OnDisable();
    flag = isArmed = false;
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
    // The argument speaks of the lap display, not of the skip button: false shows the button and
    // leaves the lap pieces as they are, true hides the button and shows them.
    if (skipTutorial) skipTutorial->SetActive(!active);
    for (const Ref<SceneObject>& lap : {lapBG, lapHeader, lapText}) {
        if (lap && active) lap->SetActive(true);
    }
}

void Tutorial_FinishRace::OnFrame() {
    SceneObject* panel = FindObject("Canvas 2D/Main Panel");
    auto* display = panel ? panel->Find<InGameUIManager>() : nullptr;
    // Counts as 0 until the race's display is there, so the race cannot end before it.
    const int total = display ? display->TotalDriftScore() : 0;
    if (DriftScoreText) {
        DriftScoreText->text = fmt::format("<color=#FFCF24>{}</color> / {}", total, driftPointsRequired);
    }
    // The target has to be passed: with 1500 required, a total of 1500 drives on and 1501 ends the
    // race.
    if (total > driftPointsRequired && !flag) FinishRace();
}

void Tutorial_FinishRace::FinishRace() {
    if (driftScoreTextParent) driftScoreTextParent->SetActive(false);
    // OnFrame keeps running with the score still above the target, and this mark stops it from
    // ending the race again.
    flag = true;
    // Reported as a success, so TutorialManager::OnGameOver returns before it would send the
    // player back to the race's first step.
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
    ActivateRecordButton();
}

void Tutorial_OnRaceFinished::ActivateRecordButton() {
    if (SceneObject* record = FindObject(kRecordButtonPath)) record->SetActive(true);
}

void Tutorial_OnRaceFinished::AddMoneyForCar() {
    GameProgress& progress = *GameProgress::Instance;
    // Nothing is added to a balance that already covers the amount, so with the default of 1 a
    // card is given only to a player who has none.
    if (progress.Balance(CurrencyInGame::Car_Card) < carCardAmountToGive) {
        progress.MoneyChange(carCardAmountToGive, CurrencyInGame::Car_Card, CurrencySource::FreeRewards);
    }
    // Worked out from the price each time, so a value set in the field beforehand is overwritten.
    // For a price of 10 it is 7: a balance of 6 receives the whole 7, not the difference, and a
    // balance of 7 receives nothing.
    paintCardAmountToGive = FirstCarFifthPaintPrice() - 3;
    if (progress.Balance(CurrencyInGame::Paint_Card) < paintCardAmountToGive) {
        progress.MoneyChange(paintCardAmountToGive, CurrencyInGame::Paint_Card, CurrencySource::FreeRewards);
    }
}

}  // namespace polvera
