#pragma once

#include "engine/ui/label.h"
#include "game/foundation/event_manager.h"
#include "game/ui/tutorial/tutorial_data.h"

namespace polvera {

class Button;
class CanvasGroup;
class TutorialCarManager;
class TutorialUIManager;
class Tutorial_Base;

/// One of the overlay's two speech panels: the info panel, and the popup panel with its next button.
class Tutorial_InfoPanelManager : public Component {
public:
    Ref<Label> headerText;
    Ref<Label> bodyText;
    /// Optional. With one, the panel pauses a race while it shows, and its press moves the tutorial on.
    Ref<Button> nextButton;

    void SetAndShow(const std::string& header, const std::string& body);
    void Hide() { object.SetActive(false); }
    /// Hides the panel's picture but keeps it on.
    void HideCanvas(bool hide);

private:
    void OnEnable() override;
    void OnDisable() override;
    CanvasGroup& Group();
    Ref<CanvasGroup> canvasGroup;
};

/// The step machine: keeps the current step in the device store, switches on exactly the current step's object in
/// this scene, advances, jumps, skips and ends the tutorial, and puts the race's car back after a crash.
class TutorialManager : public Component {
public:
    static constexpr char kUserKey[] = "TutorialUser";
    static constexpr char kStepKey[] = "TutorialStep";
    static constexpr char kFinishedKey[] = "TutorialFinished";
    static constexpr char kOverlayPath[] = "Tutorial/Tutorial Canvas";

    std::shared_ptr<const TutorialList_SO> tutorialList_SO = TutorialList_SO::Get();
    std::vector<Ref<Tutorial_Base>> tutorialBaseList;
    Ref<Tutorial_InfoPanelManager> infoPanelManager;
    Ref<Tutorial_InfoPanelManager> infoPanel_PopUp_Manager;
    Ref<TutorialCarManager> tutorialCarManager;
    bool isCrashed = false;
    bool isGameOver = false;
    /// Seconds of scaled time before a crash may put the car back again.
    float crashEventCooler = 0;
    float crashEventCoolerTime = 1;

    /// Read from and written to the device store each time, never cached.
    static int CurrentTutorialStep();
    static void SetCurrentTutorialStep(int step);
    int StepCount() const { return tutorialList_SO->Count(); }
    /// Null outside 1..N.
    const Tutorial_SO* CurrentTable() const;

    void DealWithCurrentTutorialStep();
    void NextTutorialStep();
    void GoToSpecificTutorialStep(const Tutorial_SO& tutorial);
    void SkipTutorial();
    void ShowInfoPanel(const std::string& header, const std::string& body);
    void ShowInfoPanelWithpopUp(const std::string& header, const std::string& body);
    void HideCanvasForInfoPanel(bool hide) {
        if (infoPanelManager) infoPanelManager->HideCanvas(hide);
    }
    static void TutorialFinished();
    static void LoadingPanelSortingOrder();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnCarLoaded(VehicleController&);
    void OnGameOver(bool isGameFinishedSuccessfully, RaceFinishDetail detail);
    Routine RaceAgain();
    /// Real seconds that the result of a race ended before its goal shows before the race is driven again.
    static constexpr float kSecondsBeforeRaceAgain = 2;
    TutorialUIManager* UIManager() const;
};

/// On the menu: brings up the overlay on a new install until the tutorial has ended.
class Tutorial_CheckStartTutorial : public Component {
public:
    /// The menu's "Tutorial/Tutorial Base List".
    Ref<SceneObject> tutorialBaseList;

    /// Whether this install is still to be taught.
    static bool IsTutorialDue();

private:
    void OnCreate() override;
};

}  // namespace polvera
