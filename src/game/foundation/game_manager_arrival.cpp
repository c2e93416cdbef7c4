// Entering a scene: from its arrival until the loading panel goes.

#include "game/car/rendering/quality_segment_manager.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/settings/game_settings_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/career_seasons_list_manager.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/live_ops_manager.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

// Runs for each scene that arrives, added ones included. The parameter names the arrival, while
// IsMenuScene and IsFirstScene look at the active scene. When the decorations arrive, the name is
// theirs, so the first test fails, and the menu starts as long as it is still the active scene.
void GameManager::LevelStart(const std::string& sceneName) {
    if (sceneName == kMenuScene && isThereAnAdditiveScene) {
        // The menu starts when its decorations have arrived too, which brings us here again.
        LiveOpsManager::Instance->ApplySpecialDayFogValues();
        loadingPanelIsReadyToBeHidden = false;
        return;
    }
    // In any other race, the opening cinematic gives the permission.
    if (IsFirstScene() || IsMenuScene() || isTutorialOn || isMultiplayer) loadingPanelIsReadyToBeHidden = true;
    // Lifts a pause that the previous scene left behind. In an online race the call returns
    // without doing anything.
    GamePausedIntentionally(false);
    if (IsFirstScene()) return;

    GameSettingsManager::Instance->SetQualitySettings();
    GameSettingsManager::Instance->SetResolution();
    if (IsMenuScene()) {
        StartMenuScene();
    } else {
        StartTrackScene(sceneName);
    }
}

void GameManager::StartTrackScene(const std::string& sceneName) {
    sceneState = SceneState::InGame;
    // A tutorial run does not count as a race here, so the menu after it is still treated as the
    // first.
    if (!isTutorialOn) isMenuOpenedForTheFirstTimeInThisSession = false;
    EventManager::RaceLoaded();
    QualitySegmentManager::Instance->TrackFps_Track(sceneName);
    // A track scene can arrive with no track chosen, hence the test.
    if (selectedTrack_SO) selectedTrack_SO->LogTrackStartEvents();
}

void GameManager::StartMenuScene() {
    isMultiplayer = false;
    RealtimeClient::Get().Disconnect();
    sceneState = SceneState::MainMenu;
    menuCanvas2D_MainMenu = GetWithTag("MenuCanvas2D");
    if (!isMenuOpenedForTheFirstTimeInThisSession) StateActionManager::Instance->OnMainMenuLoaded();

    // A null track also fails the cast and takes the other branch. A career track stays selected,
    // so that its season can be reopened; any other is cleared.
    if (const auto* careerTrack = dynamic_cast<const Track_Career_SO*>(selectedTrack_SO)) {
        StartRoutine(ContinueToCareerModeInMainMenu(careerTrack->seasonIndex));
    } else {
        selectedTrack_SO = nullptr;
        menuCanvas2D_MainMenu->Get<StateMachine_MainMenu>().HomeAction();
    }
    QualitySegmentManager::Instance->TrackFps_MainMenu();
}

Routine GameManager::ContinueToCareerModeInMainMenu(int seasonIndex) {
    const Ref<StateMachine_MainMenu> menu = menuCanvas2D_MainMenu->Get<StateMachine_MainMenu>();
    // Takes back the permission that LevelStart has just given, so the panel covers the switch to
    // the season list until the last line gives it again.
    loadingPanelIsReadyToBeHidden = false;
    co_yield Seconds(0.5f);
    menu->SelectSeason_Action();
    co_yield EndOfFrame;

    // The season list stays up when it has news: this season completed, or the next one unlocked.
    SceneObject& seasonList = menu->PanelOf(MainMenuStates::SelectSeason).GetPanelGameObject();
    const auto& buttons = seasonList.GetInChildren<CareerSeasonsListManager>(Inactive::Include).Buttons();
    SeasonButtonManager& season = *buttons.at(seasonIndex);
    // The bounds test guards the last season: with 4 buttons and index 3, 4 < 4 is false and no
    // button is read.
    const bool nextHasNews = seasonIndex + 1 < std::ssize(buttons) && buttons[seasonIndex + 1]->DontSkipSeason();
    if (!nextHasNews && !season.DontSkipSeason()) season.OpenTrackListPanel();
    loadingPanelIsReadyToBeHidden = true;
}

void GameManager::OnCarLoaded(VehicleController& vehicle) {
    modPartsOnCar = vehicle.object.Get<ModPartsOnCar>();
    // The saved mods go on while the panel still covers the car.
    modPartsOnCar->SetSavedModsOnCar();
    StartRoutine(HideLoadingPanel());
}

Routine GameManager::HideLoadingPanel() {
    co_yield EndOfFrame;
    while (!loadingPanelIsReadyToBeHidden) co_yield NextFrame;
    ShowLoadingPanel(false);
    PromotionManager::Instance->PopUpRewadyToBeShown();
}

}  // namespace polvera
