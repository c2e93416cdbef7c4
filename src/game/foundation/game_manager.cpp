/*
 * Drives the game's life outside single scenes: the launch sequence, the choice of car and track,
 * the start of a race, and the time scale. The instance is kept across scene loads, so its
 * selections and flags carry over from the menu to the race and back. Launch waits for the consent
 * answer before it opens the language page or the menu. LoadLevel saves the choice, announces the
 * tyre cost and then hands over to LoadScene, whose arrival comes back through the scene-loaded
 * event to LevelStart.
 */
#include "game/foundation/game_manager.h"

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/economy/adverts/ads_black_screen_fix.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/daily_track/daily_track_timer.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/settings/game_settings.h"
#include "game/online/consent/gdpr_consent.h"

namespace polvera {

void GameManager::OnCreate() {
    // An object that is not kept must stop here, or it would subscribe too and run LevelStart a
    // second time for each scene.
    if (!KeepAsInstance()) return;
    ShowLoadingPanel(true);
    Scenes::OnSceneLoaded().Add(this, [this](const std::string& name, LoadMode) { LevelStart(name); });
    if (!adsBlackScreenFix) adsBlackScreenFix = object.Get<AdsBlackScreenFix>();
}

void GameManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &GameManager::OnCarLoaded);
}

void GameManager::OnFirstFrame() {
    StartRoutine(Launch());
}

void GameManager::OnFrame() {
    if (Input::WentDown(Key::Escape)) EventManager::BackButtonClicked();
}

Routine GameManager::Launch() {
    // Lets the other objects finish their first frame before the consent instance is read.
    co_yield EndOfFrame;
    while (!GDPR_Consent_Quarlex::Instance->isGDPRCheckEnded) co_yield NextFrame;
    const GDPR_Consent_Quarlex& consent = *GDPR_Consent_Quarlex::Instance;
    // The advert settings get the consent answer before either branch opens a page.
    AdsManager::Instance->SetGDPRValues(consent.IsUserApprovedConsent(), consent.IsUserInEU());
    // A new player first picks a language, and the page leads on to the menu.
    if (DeviceStore().GetInt("isLanguageSet") != 1 && gameSettings) {
        gameSettings->languageManager->FirstRunSetLanguage();
    } else {
        // Also reached when there is no settings object: the language step is then skipped and
        // marked as done.
        DeviceStore().SetInt("isLanguageSet", 1);
        LoadMainMenu();
    }
}

bool GameManager::IsMenuScene() {
    return Scenes::ActiveName().find("Menu") != std::string::npos;
}

bool GameManager::IsFirstScene() {
    return Scenes::ActiveName() == kFirstScene;
}

// What has been chosen

void GameManager::SetSelectedCarSo(int carIndex) {
    // Points into the Database's own table, so the manager must not free it. An index out of range
    // throws.
    selectedCar_SO = &Database::Instance->allCars.at(carIndex);
}

void GameManager::SetAndSaveNecessaryInfo(int carIndex) {
    SetSelectedCarSo(carIndex);
    GameProgress& progress = *GameProgress::Instance;
    // A track must have been chosen by now, as the pointer is not tested.
    progress.allData.selectedTrackID = selectedTrack_SO->Id();
    progress.allData.selectedCarID = GameProgress::GetCarID(carIndex);
    progress.SaveAllData();
}

Car_SO& GameManager::CurrentCar_SO() const {
    return Database::Instance->allCars.at(currentCarIndex);
}

bool GameManager::IsCurrentPlayingTrackDailyTrack() const {
    // The null test comes first because the menu clears the track after any race but a career one.
    return selectedTrack_SO && selectedTrack_SO->gameMode == GameMode::QUICK_PLAY &&
           isDailyTrack(GameProgress::GetTrackIndex(selectedTrack_SO->Id()));
}

// The start of a race

void GameManager::SpendTireForRace() {
    const int tyres = selectedTrack_SO->TiresNeededForTrack();
    // A free track changes nothing. A cost of 1 is passed on as -1.
    if (tyres > 0) GameProgress::Instance->ChangeTireHealth(-tyres, CurrencySource::Track, {}, false);
}

void GameManager::LoadLevel(int carIndex) {
    SetAndSaveNecessaryInfo(carIndex);
    if (GameProgress::Instance->allData.isMechanic != 1) EventManager::TireSpend(selectedTrack_SO->track.raceType);
    // Must come before the load, because the button it restarts belongs to the menu's canvas.
    ResetDailyTrackTimer();
    Resources::ReleaseUnused();
    LoadScene(selectedTrack_SO->SceneName());
}

void GameManager::ResetDailyTrackTimer() {
    if (selectedTrack_SO->gameMode != GameMode::QUICK_PLAY || !isDailyTrack(selectedTrack_SO->trackIndex)) return;
    SceneObject& button = GetWithTag("MenuCanvas2D").Child("Main Menu Panel/Left Panel/Daily Track Button");
    button.Get<DailyTrackTimer>().RestartTimer();
}

// Time

void GameManager::PauseGame(bool value) {
    constexpr float kPausedTimeScale = 0.0001f;  // outside the tutorial, time still creeps on
    isGamePaused = value;
    // Ending a pause returns to playingTimeScale and not to 1. At the paused scale, ten real
    // seconds move the game on by 0.001 s.
    Time::SetScale(!value ? playingTimeScale : isTutorialOn ? 0 : kPausedTimeScale);
}

void GameManager::GamePausedIntentionally(bool value) {
    if (isMultiplayer) return;
    // Set before the pause itself, and always the opposite of it: pausing clears the override,
    // resuming sets it.
    adsBlackScreenFix->usePauseOverride = !value;
    PauseGame(value);
}

void GameManager::SetPlayingTimeScale(float scale) {
    playingTimeScale = scale;
    Time::SetScale(scale);
}

float GameManager::TotalPlayTime() {
    // With 300 s saved and 42.8 s in this scene, the answer is 342.
    return std::trunc(SaveManager::GetTotalPlayTime() + Time::SinceSceneLoad());
}

void GameManager::SaveTotalPlayTime() {
    SaveManager::SaveTotalPlayTime(TotalPlayTime());
}

void GameManager::CheckTotalTimeForSinkSourceEvent() {
    if (DeviceStore().GetInt("TrackSpentEarnedValuesWithInterval") <= 0) return;
    const auto& minutes = GameConstants::TimeIntervalMinutesForSinkSourceEvents;
    // Finds the first interval strictly above the last one sent, which needs the array in
    // ascending order. With 10 sent and 1500 s played, the next is 20, and as 25 > 20 it is saved.
    // One call moves on by one interval at most: at 45 minutes it still saves 20, and 40 waits for
    // the next call.
    const auto next = std::ranges::upper_bound(minutes, SaveManager::GetLastSentSourceSinkDataMinute());
    if (next != minutes.end() && SaveManager::GetTotalPlayTime() / 60 > float(*next)) {
        SaveManager::SaveLastSentSourceSinkDataMinute(*next);
    }
}

}  // namespace polvera
