#pragma once

#include <memory>
#include <string>

#include "engine/scene/singleton.h"
#include "game/foundation/enums.h"
#include "game/foundation/event_manager.h"

namespace polvera {

class AdsBlackScreenFix;
class Car_SO;
class GameSettings;
class LoadingPanel;
class ModPartsOnCar;
class SceneLoad;
class Track_SO;

enum class SceneState { None, MainMenu, InGame };

/// Moves the game between its scenes, and holds what has been chosen for the next race.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr char kFirstScene[] = "First Scene";
    static constexpr char kMenuScene[] = "MainMenu";

    // These two hang under the manager's object, and so survive scene loads with it.
    Ref<LoadingPanel> loadingPanel;
    Ref<GameSettings> gameSettings;
    /// Taken from the same object when not set.
    Ref<AdsBlackScreenFix> adsBlackScreenFix;

    // Where the game is

    /// These look at the active scene.
    static bool IsMenuScene();
    static bool IsFirstScene();
    SceneState GetSceneState() const { return sceneState; }
    /// Until a race outside the tutorial has loaded.
    bool IsMenuOpenedForTheFirstTimeInThisSession() const { return isMenuOpenedForTheFirstTimeInThisSession; }
    /// Throws outside the menu.
    SceneObject& MenuCanvas2D_MainMenu() const { return *menuCanvas2D_MainMenu; }

    bool isMultiplayer = false;
    bool isTutorialOn = false;

    // What has been chosen. The tables belong to the Database, and last for the whole run.

    /// Null while no track is chosen.
    Track_SO* selectedTrack_SO = nullptr;
    Car_SO* SelectedCar_SO() const { return selectedCar_SO; }
    void SetSelectedCarSo(int carIndex);
    /// Chooses the car, and saves it and the chosen track.
    void SetAndSaveNecessaryInfo(int carIndex);
    /// The car shown in the garage.
    int currentCarIndex = 0;
    int currentCarId = 0;
    Car_SO& CurrentCar_SO() const;

    /// Of the player's car that was loaded last.
    Ref<ModPartsOnCar> modPartsOnCar;

    /// Among the quick-play tracks; -1 for none.
    int dailyTrackIndex = -1;
    bool isDailyTrack(int trackIndex) const { return !isTutorialOn && trackIndex == dailyTrackIndex; }
    bool IsCurrentPlayingTrackDailyTrack() const;

    // Loading

    /// Takes what the chosen track costs. Does not save.
    void SpendTireForRace();
    /// Starts a race on the chosen track.
    void LoadLevel(int carIndex);
    /// A quick-play race on today's daily track, outside the tutorial, locks the daily track's button again.
    void ResetDailyTrackTimer();
    void LoadScene(std::string name);
    void LoadMainMenu() { LoadScene(kMenuScene); }
    void LoadFirstScene() { LoadScene(kFirstScene); }
    /// A restart, which costs and saves nothing.
    void ReloadLoadLevel();

    /// Without a tip.
    void ShowLoadingPanel(bool value);
    bool IsLoadingPanelShown() const;
    /// The arrived scene's permission; the panel also waits for the player's car.
    bool loadingPanelIsReadyToBeHidden = false;

    // Time

    bool GamePaused() const { return isGamePaused; }
    void PauseGame(bool value);
    /// By the player or the tutorial. It outlasts a spell in the background, and is ignored in an online race.
    void GamePausedIntentionally(bool value);
    /// The application has left the foreground, or is back.
    void GamePausedForAds(bool value) { PauseGame(value); }

    /// The time scale that the end of a pause returns to.
    float PlayingTimeScale() const { return playingTimeScale; }
    /// Applies at once.
    void SetPlayingTimeScale(float scale);

    /// In whole seconds: the saved total, and the time in this scene.
    static float TotalPlayTime();
    static void SaveTotalPlayTime();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppQuit() override { SaveTotalPlayTime(); }
    Routine Launch();
    static void CheckTotalTimeForSinkSourceEvent();

    // game_manager_loading.cpp
    Routine LoadSceneAsync(std::string name, std::shared_ptr<SceneLoad> async);
    /// True if the scene that is being loaded will be followed by a special day's decorations.
    bool LoadAdditiveScene(const std::string& name);
    Routine LoadSpecialDayScene();

    // game_manager_arrival.cpp
    void LevelStart(const std::string& sceneName);
    void StartTrackScene(const std::string& sceneName);
    void StartMenuScene();
    Routine ContinueToCareerModeInMainMenu(int seasonIndex);
    void OnCarLoaded(VehicleController& vehicle);
    Routine HideLoadingPanel();

    Car_SO* selectedCar_SO = nullptr;
    Ref<SceneObject> menuCanvas2D_MainMenu;
    SceneState sceneState = SceneState::None;
    float playingTimeScale = 1;
    bool isGamePaused = false;
    bool isMenuOpenedForTheFirstTimeInThisSession = true;
    bool isThereAnAdditiveScene = false;
};

}  // namespace polvera
