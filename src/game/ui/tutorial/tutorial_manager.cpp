/*
 * Drives the tutorial from one stored integer: 0 is not begun, 1 to N pick an entry of the step
 * list, and N + 1 is over. DealWithCurrentTutorialStep turns that number into scene state,
 * switching other steps' objects off before starting the current one's; the calls that advance,
 * jump or skip store the number first and then run it. A loaded car runs it too, so a race scene
 * picks up at the stored step. The speech panels lead back into it through their next button. The
 * menu's check creates the overlay only while the tutorial is due.
 */
#include "game/ui/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "game/ui/tutorial/tutorial_car_manager.h"
#include "game/ui/tutorial/tutorial_ui_manager.h"
#include "platform/stores.h"

namespace polvera {

// The speech panels

void Tutorial_InfoPanelManager::SetAndShow(const std::string& /*header*/, const std::string& body) {
    object.SetActive(true);
    // The header argument is not used; the label is emptied so that no earlier heading stays above
    // the new words.
    if (headerText) headerText->text.clear();
    if (bodyText) bodyText->text = body;
    if (!nextButton) return;
    // Only the latest step's press counts: the panel outlives the steps that fill it.
    nextButton->onClick.RemoveAll();
    // Hide is added ahead of the step change: with handlers run in the order they were added, a
    // panel that the next step opens is not closed again by the same press.
    nextButton->onClick.Add(this, &Tutorial_InfoPanelManager::Hide);
    if (auto* manager = object.Root().Find<TutorialManager>()) {
        nextButton->onClick.Add(manager, &TutorialManager::NextTutorialStep);
    }
}

CanvasGroup& Tutorial_InfoPanelManager::Group() {
    if (!canvasGroup)
        canvasGroup = object.Find<CanvasGroup>() ? &object.Get<CanvasGroup>() : &object.Add<CanvasGroup>();
    return *canvasGroup;
}

void Tutorial_InfoPanelManager::HideCanvas(bool hide) {
    // The object stays active, so OnDisable does not run and a race that this panel paused stays
    // paused while its picture is hidden.
    Group().alpha = hide ? 0 : 1;
    Group().blocksPointer = !hide;
}

void Tutorial_InfoPanelManager::OnEnable() {
    GameManager* manager = GameManager::Instance.Get();
    // A panel without a next button leaves the pause alone. OnDisable tests nextButton as well, so
    // the button has to stay set while the panel shows, or the pause would not be lifted.
    if (!manager || GameManager::IsMenuScene() || !nextButton || manager->GamePaused()) return;
    manager->GamePausedIntentionally(true);
}

void Tutorial_InfoPanelManager::OnDisable() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || GameManager::IsMenuScene() || !nextButton || !manager->GamePaused()) return;
    manager->GamePausedIntentionally(false);
}

// The step machine

int TutorialManager::CurrentTutorialStep() {
    return DeviceStore().GetInt(kStepKey);
}
void TutorialManager::SetCurrentTutorialStep(int step) {
    DeviceStore().SetInt(kStepKey, step);
}
void TutorialManager::TutorialFinished() {
    DeviceStore().SetInt(kFinishedKey, 1);
}

const Tutorial_SO* TutorialManager::CurrentTable() const {
    const int step = CurrentTutorialStep();
    // Steps count from 1 and the list from 0, so step 3 reads entry 2. Both 0 and N + 1 give null.
    if (step < 1 || step > StepCount()) return nullptr;
    return tutorialList_SO->tutorial_SO_list[std::size_t(step - 1)].get();
}

void TutorialManager::OnCreate() {
    // On the menu the steps sit under an object of the scene, in a race under the manager's own.
    // Inactive ones are included because a step that is not current is switched off.
    SceneObject* holder = GameManager::IsMenuScene() ? FindObject("Tutorial/Tutorial Base List") : &object;
    if (holder) {
        for (Tutorial_Base* step : holder->FindAllInChildren<Tutorial_Base>(Inactive::Include)) {
            tutorialBaseList.emplace_back(step);
        }
    }
    // A tutorial left in the middle, by closing the game, begins again.
    const bool isOn = GameManager::Instance && GameManager::Instance->isTutorialOn;
    const int step = CurrentTutorialStep();
    // N + 1 is left alone, or a finished tutorial would start over: with 20 steps, a stored 7 goes
    // back to 0 and 21 stays. While isTutorialOn is set the step is kept, so a manager created in
    // the next scene carries on from it.
    if (!isOn && step != 0 && step <= StepCount()) SetCurrentTutorialStep(0);
    tutorialCarManager = object.Find<TutorialCarManager>();
}

void TutorialManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &TutorialManager::OnCarLoaded);
    // Only a mark is left here. OnFrame does the reset, so several crashes before it count as one.
    Listen(EventManager::OnCarCrashed, [this] { isCrashed = true; });
    Listen(EventManager::OnGameOver, &TutorialManager::OnGameOver);
}

void TutorialManager::OnCarLoaded(VehicleController&) {
    DealWithCurrentTutorialStep();
    LoadingPanelSortingOrder();
}

void TutorialManager::OnGameOver(bool isGameFinishedSuccessfully, RaceFinishDetail) {
    isGameOver = true;
    // A lesson that the clock ends before its goal is driven again from the race's first step, so that no player is
    // left on a result the tutorial does not lead on from.
    const Tutorial_SO* current = CurrentTable();
    if (GameManager::IsMenuScene() || isGameFinishedSuccessfully || !current || tutorialBaseList.empty()) return;
    if (current->Step() == TutorialSteps::NA || current->Step() == TutorialSteps::FirstModification) return;
    // The first step found under this object is where the lesson restarts, so the order of the
    // children in the scene matters. The step is stored before the reload, since the reloaded
    // scene reads it from the store.
    if (const Tutorial_Base* first = tutorialBaseList.front().Get()) {
        SetCurrentTutorialStep(tutorialList_SO->PositionOf(first->tutorial_SO.get()));
    }
    StartRoutine(RaceAgain());
}

Routine TutorialManager::RaceAgain() {
    // Real time, so that a paused or slowed game does not hold up the restart.
    co_yield RealSeconds(kSecondsBeforeRaceAgain);
    GameManager::Instance->ReloadLoadLevel();
}

void TutorialManager::OnFrame() {
    if (GameManager::IsMenuScene() || isGameOver) return;
    if (crashEventCooler > 0) crashEventCooler -= Time::Delta();
    // A crash during the cooldown is kept, not dropped: with the default of 1 second, a crash 0.4
    // seconds after a reset puts the car back 0.6 seconds later.
    if (isCrashed && crashEventCooler <= 0) {
        isCrashed = false;
        crashEventCooler = crashEventCoolerTime;
        if (tutorialCarManager) tutorialCarManager->ResetCarToPosition();
    }
}

void TutorialManager::DealWithCurrentTutorialStep() {
    int step = CurrentTutorialStep();
    if (step == 0) {
        SetCurrentTutorialStep(step = 1);
        if (GameManager::Instance) GameManager::Instance->isTutorialOn = true;
    } else if (step > StepCount()) {
        // The step after the last one ends the tutorial: the flag goes down, the finished key is
        // written and the overlay is destroyed.
        if (GameManager::Instance) GameManager::Instance->isTutorialOn = false;
        TutorialFinished();
        object.Destroy();
        return;
    }
    const Tutorial_SO* current = tutorialList_SO->tutorial_SO_list[std::size_t(step - 1)].get();
    // Off first, so that a step that leaves lets go of what it raised before the next one raises its own.
    std::vector<Tutorial_Base*> toStart;
    for (const Ref<Tutorial_Base>& ref : tutorialBaseList) {
        Tutorial_Base* base = ref.Get();
        if (!base) continue;
        base->SetTutorialManager(*this);
        // Compared by address, so a step object must refer to the very entry that the list holds.
        // Several objects may share one entry, and then all of them start.
        if (base->tutorial_SO.get() == current) {
            toStart.push_back(base);
        } else {
            base->object.SetActive(false);
        }
    }
    for (Tutorial_Base* base : toStart) {
        // Undoes a HideCanvas(true) left by an earlier step. It has to come before Init, because
        // some steps hide the panel again there.
        if (infoPanelManager) infoPanelManager->HideCanvas(false);
        base->object.SetActive(true);
        base->Init();
        base->SetButtonForFinger();
    }
}

TutorialUIManager* TutorialManager::UIManager() const {
    return object.Find<TutorialUIManager>();
}

void TutorialManager::NextTutorialStep() {
    // The closing step is dealt with while its number is still stored, and the progress event
    // below reports that number, not the next one.
    if (TutorialUIManager* ui = UIManager()) ui->DealWithClosingStep();
    const int step = CurrentTutorialStep();
    Log::Info("this.CurrentTutorialStep>>>>>>>>{}", step);
    ChannelBridge::Instance()->SendProgressEvent("Duvevu_Click_NewTaskStep", {std::to_string(step), "", "", ""});
    SetCurrentTutorialStep(step + 1);
    DealWithCurrentTutorialStep();
}

void TutorialManager::GoToSpecificTutorialStep(const Tutorial_SO& tutorial) {
    // Position 0 means that the list does not hold the entry; the stored step then stays and is
    // only started again.
    if (const int position = tutorialList_SO->PositionOf(&tutorial)) SetCurrentTutorialStep(position);
    DealWithCurrentTutorialStep();
}

void TutorialManager::SkipTutorial() {
    if (tutorialCarManager) {
        // Raised before the reset, so that ResetTutorialCar can already see it.
        tutorialCarManager->calledFromSkip = true;
        tutorialCarManager->ResetTutorialCar();
    }
    const int step = CurrentTutorialStep();
    Log::Info("this.CurrentTutorialStep>>>>>>>>>>>>>{}", step);
    ChannelBridge::Instance()->SendProgressEvent("Duvevu_Skip_NewTaskStep", {std::to_string(step), "", "", ""});
    // One past the last step sends DealWithCurrentTutorialStep into its ending branch, which
    // destroys this object. After that call only GameManager is used, no member of this class.
    SetCurrentTutorialStep(StepCount() + 1);
    TutorialFinished();
    DealWithCurrentTutorialStep();
    if (GameManager::Instance) GameManager::Instance->LoadMainMenu();
}

void TutorialManager::ShowInfoPanel(const std::string& header, const std::string& body) {
    if (infoPanelManager) infoPanelManager->SetAndShow(header, body);
    if (infoPanel_PopUp_Manager) infoPanel_PopUp_Manager->Hide();
}

void TutorialManager::ShowInfoPanelWithpopUp(const std::string& header, const std::string& body) {
    if (infoPanel_PopUp_Manager) infoPanel_PopUp_Manager->SetAndShow(header, body);
    if (infoPanelManager) infoPanelManager->Hide();
}

void TutorialManager::LoadingPanelSortingOrder() {
    SceneObject* panel = FindWithTag("LoadingPanel");
    // High enough to cover the tutorial's own raised canvases, which the big button step sorts at
    // 102 and 103.
    if (Canvas* canvas = panel ? panel->Find<Canvas>() : nullptr) canvas->sortingOrder = 1000;
}

// Bringing it up

bool Tutorial_CheckStartTutorial::IsTutorialDue() {
    // Only the presence of the two keys counts, not their values.
    return DeviceStore().Has(TutorialManager::kUserKey) && !DeviceStore().Has(TutorialManager::kFinishedKey);
}

void Tutorial_CheckStartTutorial::OnCreate() {
    if (tutorialBaseList) tutorialBaseList->SetActive(false);
    if (!IsTutorialDue()) return;
    // Switched on before the overlay is created, because on the menu TutorialManager looks this
    // list up by its path as soon as it is created.
    if (tutorialBaseList) tutorialBaseList->SetActive(true);
    Instantiate(*Resources::Load<const ObjectTemplate>(TutorialManager::kOverlayPath));
}

}  // namespace polvera
