/*
 * Takes a race from its end to its saved result. The game over event freezes the outcome, clears
 * the driving display and computes the scores; RaceFinishedCompletely then starts
 * StartGameOverSequence, which times the advert, the result screen, the reward and the save. That
 * routine starts ShowGameOver_UI, which credits the sums and plays the score lines one by one, and
 * waits for hasScoreAnimationsFinished before it goes on. The flags isRaceFinished and
 * hasStartedSequence make each stage happen once, even when its trigger comes again.
 */
#include "game/race/finish/game_over.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/input/touch_controls.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/online/backend_manager.h"
#include "game/online/pilot_manager.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/race/challenges/challange_in_game_ui.h"
#include "game/race/drift/drift_manager_base.h"
#include "game/race/finish/result_display.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "game/ui/text_counter.h"

namespace polvera {
namespace {

/// Once the result shows, the main camera draws only this layer, on which nothing stands: the result hides the track.
constexpr int kNothingLayer = 31;
/// s of game time that the win, lose or draw banner of an online race stays without a tap.
constexpr float kWinnerBannerSeconds = 2.5f;

void SetShown(const Ref<SceneObject>& shown, bool value) {
    if (shown) shown->SetActive(value);
}

// Switches the label's parent, so that whatever stands beside the number on its line is shown or
// hidden with it.
void SetLineShown(const Ref<Label>& text, bool value) {
    if (text && text->object.Parent()) text->object.Parent()->SetActive(value);
}

void Write(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

/// A time of 0 is no time: a failed race, or a track never finished.
void WriteTime(const Ref<Label>& label, float seconds) {
    if (!label) return;
    if (seconds > 0) return Strings::SetTimerTextWithFormat(*label, seconds);
    label->text = "—";
}

}  // namespace

void GameOver::OnEnable() {
    Listen(EventManager::OnGameOver, &GameOver::OnGameOver_Delayed);
    Listen(EventManager::OnCarCrashed, &GameOver::HandleCarCrashedAction);
}

void GameOver::OnFirstFrame() {
    if (!GameManager::Instance || !GameManager::Instance->selectedTrack_SO) {
        SetEnabled(false);  // a scene opened on its own, to look at: there is no race to end
        return;
    }
    gameMode = Track().gameMode;
    SetShown(challangeListTransform, gameMode == GameMode::CAREER);
    if (GameManager::Instance->isMultiplayer) SetShown(scorePanel, false);
    if (multiplayerGameOverOutcomeUI) multiplayerGameOverOutcomeUI->object.SetActive(false);
    if (multiplayerWinnerPanel) multiplayerWinnerPanel->object.SetActive(false);
    EnableGameOverPanels(false);
    SetShown(backGroundImage, false);
    if (raceFinishText) raceFinishText->object.SetActive(false);
    // The buttons stay off until StartGameOverSequence enables them, after the score lines have
    // finished.
    if (buttonsPanel) buttonsPanel->SetEnabled(false);
    // Remembered for the end of StartGameOverSequence, which clears the daily track index when
    // this is set.
    _isDailyTrack = GameManager::Instance->IsCurrentPlayingTrackDailyTrack();
}

// Searched for at each call, and null when there is no parent or no such part under it, so callers
// must check.
RaceTypeManager* GameOver::RaceTypes() const {
    return object.Parent() ? object.Parent()->Find<RaceTypeManager>() : nullptr;
}

InGameUIManager* GameOver::Display() const {
    return object.Parent() ? object.Parent()->Find<InGameUIManager>() : nullptr;
}

// Needs a GameManager with a selected track. OnFirstFrame disables the component when either is
// lacking.
const Track_SO& GameOver::Track() const {
    return *GameManager::Instance->selectedTrack_SO;
}

// Knocks after the finish do not count against the race.
void GameOver::HandleCarCrashedAction() {
    if (!isRaceFinished) hasCarCrashed = true;
}

float GameOver::GetTimeSinceStart() const {
    const RaceTypeManager* types = RaceTypes();
    return types && types->Timer() ? types->Timer()->TimeSinceStart() : 0;
}

void GameOver::EnableGameOverPanels(bool value) {
    // The score panel is hidden after this loop, because the loop would show it again if it is in
    // the list.
    for (const Ref<SceneObject>& panel : gameOverPanels) SetShown(panel, value);
    // An online race shows its two players' panels in place of the score.
    if (GameManager::Instance->isMultiplayer) SetShown(scorePanel, false);
}

void GameOver::OnGameOver_Delayed(bool success, RaceFinishDetail detail) {
    const bool isMultiplayer = GameManager::Instance->isMultiplayer;
    if (isRaceFinished) {
        // A race is paid, counted and saved once. Online, the rival's result raises the event again, and the score
        // that the online layer reads must take the latest figures.
        if (isMultiplayer) CalculateTotalScore(success);
        return;
    }
    // Set before the steps below, so that an event they raise cannot start the ending a second
    // time.
    isRaceFinished = true;
    DisableUnnesesaryPanels();
    LookAtTheCar();
    if (SceneObject* car = FindWithTag("Player")) {
        if (auto* engine = car->Find<CarEngineSoundDriver>()) engine->FadeOutCarVolume();
    }
    SetShown(pauseButton, false);
    // The scores must be ready before the sequence starts, since ShowGameOver_UI reads
    // scoreDetails for its texts and sums.
    CalculateTotalScore(success);
    // Offline, success alone decides between winner and loser. Online it does not, so the sequence
    // is not started from here and waits for a call to RaceFinishedCompletely with the outcome.
    if (!isMultiplayer) {
        RaceFinishedCompletely(success ? WinLoseEnum::WINNER : WinLoseEnum::LOSER, detail);
        if (success) {
            ReportToChannel();
        } else if (AdvertCodeQueue::Instance) {
            AdvertCodeQueue::Instance->Push("131");
        }
    }
    // Reached once for each race, as a repeated event has already returned above.
    CheckForDailyGoals();
}

// Clears away what only matters while driving: live scores, lap, edge drift panel, touch controls,
// revs and timer. Each part is optional, and a scene without it is left as it is.
void GameOver::DisableUnnesesaryPanels() {
    if (const InGameUIManager* display = Display()) {
        for (const Ref<Label>& text :
             {display->instantDriftScoreText, display->totalDriftScoreText, display->lapText}) {
            SetLineShown(text, false);
        }
    }
    if (object.Parent()) {
        if (SceneObject* edge = object.Parent()->FindChild("UI Interface/Edge Drift Panel")) edge->SetActive(false);
    }
    if (SceneObject* controls = object.Root().FindChild("Mobile Controls")) {
        if (auto* manager = controls->Find<MobileControlManager>()) manager->HideAllRigs();
    }
    SetShown(revPanel, false);
    SetShown(timerSliderPanel, false);
}

void GameOver::LookAtTheCar() {
    auto* controller = FindComponent<VehicleCameraController>();
    if (!controller) return;
    RealtimeInRaceManager* online = RealtimeInRaceManager::Instance.Get();
    if (!GameManager::Instance->isMultiplayer || !online) {
        controller->mode = VehicleCameraController::Mode::LookAt;
        return;
    }
    // The first over the line of a CLASSIC race watches the rival drive its last seconds.
    if (online->LocalPlayer().RaceFinishPosition != 1 || Track().track.raceType != RaceType::CLASSIC) return;
    SceneObject* rival = FindWithTag("Rival");
    if (!rival) return;
    // StartGameOverSequence undoes this: it turns the rival view off and points the camera back at
    // the player's car.
    online->IsRivalCam(true);
    controller->target = &rival->transform;
    if (SceneObject* cinematic = FindObject("CinematicCanvas(Clone)")) {
        if (SceneObject* bars = cinematic->FindChild("CinemasCope")) bars->SetActive(true);
    }
}

void GameOver::ReportToChannel() const {
    ChannelBridge& bridge = *ChannelBridge::Instance();
    const std::string level = std::to_string(bridge.levelId);
    // A quick start race is reported without a level; the other two modes send theirs as the first
    // argument.
    switch (bridge.modeId) {
        case PlayMode::Career: bridge.SendProgressEvent("Duvevu_Finish_CareerGame", {level, "", "", ""}); break;
        case PlayMode::DailyTrack: bridge.SendProgressEvent("Duvevu_Finish_DailyGame", {level, "", "", ""}); break;
        case PlayMode::QuickStart: bridge.SendProgressEvent("Duvevu_Finish_QuickStartGame"); break;
    }
}

void GameOver::RaceFinishedCompletely(WinLoseEnum winLoose, RaceFinishDetail detail) {
    // The exchange reads the old value and sets the flag in one step, so the first outcome stands.
    // A second call would count the race again and start a second sequence.
    if (std::exchange(hasStartedSequence, true)) return;
    const bool isMultiplayer = GameManager::Instance->isMultiplayer;
    if (raceFinishText) {
        // The finish text of an online CLASSIC race has the winner's form for both players. The
        // real outcome is kept in multiplayerOutcome and shown later by the banner.
        const bool plainFinish = isMultiplayer && Track().track.raceType == RaceType::CLASSIC;
        raceFinishText->Init(plainFinish ? WinLoseEnum::WINNER : winLoose, detail);
    }
    if (isMultiplayer) {
        multiplayerOutcome = winLoose;
        if (winLoose == WinLoseEnum::WINNER && EventRewardManager::Instance)
            EventRewardManager::Instance->MultiplayerWin();
    }
    // Tutorial races are left out of the pilot's count of completed races.
    if (!GameManager::Instance->isTutorialOn && PilotManager::Instance) {
        PilotManager::Instance->SetTotalRacesCompleted(PilotManager::Instance->TotalRacesCompleted() + 1);
    }
    if (multiplayerGameOverOutcomeUI) multiplayerGameOverOutcomeUI->Init(isMultiplayer);
    StartRoutine(StartGameOverSequence());
}

// Waits 1.2 s on the track, then 1 s more after the advert request, before the result covers the
// view. The order matters from there on: score lines, buttons, reward, save.
Routine GameOver::StartGameOverSequence() {
    co_yield Seconds(1.2f);
    bool rivalQuit = false;
    if (RealtimeInRaceManager* online = RealtimeInRaceManager::Instance.Get()) {
        // The camera may still follow the rival, so it returns to the player's car before the
        // connection is closed.
        if (auto* controller = FindComponent<VehicleCameraController>()) {
            if (SceneObject* car = FindWithTag("Player")) controller->target = &car->transform;
        }
        online->IsRivalCam(false);
        online->DisconnectFromRealtime();
        rivalQuit = online->Rival().IsQuitBeforeRaceOver;
    }
    // The advert is skipped when the rival left before the race was over.
    if (AdsManager::Instance && !rivalQuit) AdsManager::Instance->ShowInterstitialOnGameOver(AdsTag::Game_Over);
    co_yield Seconds(1);
    SetShown(backGroundImage, true);
    SetTrackSettings();
    ShowDailyTrackPanel();
    SetTireHealth();
    // Runs as a routine of its own; the loop below holds this one until the other sets
    // hasScoreAnimationsFinished.
    StartRoutine(ShowGameOver_UI());
    DisableCarsAtRewardPanel();
    while (!hasScoreAnimationsFinished) co_yield NextFrame;
    if (buttonsPanel) buttonsPanel->SetEnabled(true);
    // Online a player can finish and still lose, so the outcome counts there instead of the
    // finish. In career mode GiveReward does not look at this value.
    GiveReward(GameManager::Instance->isMultiplayer ? multiplayerOutcome == WinLoseEnum::WINNER
                                                    : isGameFinishedSuccessfully);
    if (dynamic_cast<const Track_Career_SO*>(&Track())) SetShown(nextTrackButton, true);
    co_yield EndOfFrame;
    if (_isDailyTrack) GameManager::Instance->dailyTrackIndex = -1;
    // Saving comes last so that it includes the best scores, the credited sums and the track
    // status that GiveReward may have changed.
    Save();
}

void GameOver::DisableCarsAtRewardPanel() {
    if (SceneObject* car = FindWithTag("Player")) car->SetActive(false);
    if (GameManager::Instance->isMultiplayer) {
        if (SceneObject* rival = FindWithTag("Rival")) rival->SetActive(false);
    }
}

void GameOver::Save() {
    GameProgress& progress = *GameProgress::Instance;
    progress.SaveAllData();
    progress.SetCareerGeneralInfo();
    progress.SaveAllCareerData();
}

// Moves the counters on the screen for one score line. Money and experience come separately
// because they can rest on different figures, as they do for the edge drift.
void GameOver::AddLine(int money, int xpScore) {
    if (totalMoneyCounter) totalMoneyCounter->AddValue(money, true);
    if (carlevelBar) carlevelBar->AddValue(GameConstants::ScoreToXP(xpScore));
    // Without this, the wait for the next line would end at once on the arrival of the previous
    // one.
    hasScoreAnimationArrived = false;
}

void GameOver::ShowLine(const Ref<Label>& text) {
    SetLineShown(text, true);
}

// Sends the sum of the best scores, with tracks that share a trackName counted once by their
// highest. Bests of 300 and 500 on one layout and 200 on another give 700.
void GameOver::PostScoreToLeaderboard() {
    if (!BackendManager::Instance) return;
    std::map<TrackName, int> bestOfLayout;
    for (const Track_SO& each : Database::Instance->allTracks) {
        // A new entry starts at 0, so a layout without a score adds nothing.
        int& best = bestOfLayout[each.track.trackName];
        best = std::max(best, each.GetBestScore());
    }
    // Summed in 64 bits and capped when sent, as the total of many int scores could overflow an
    // int.
    std::int64_t sum = 0;
    for (const auto& [name, best] : bestOfLayout) sum += best;
    BackendManager::Instance->SendToLeaderboard(BackendManager::kBestScoreTotals,
                                                int(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

Routine GameOver::ShowGameOver_UI() {
    const ScoreDetails& score = scoreDetails;

    // The sums, first of all, so that what the player sees is already credited.
    const Track_SO& track = Track();
    // Stored before PostScoreToLeaderboard runs, because that method reads the best scores back
    // from the tracks.
    const bool isBestScore = track.SetBestScore(score.totalScore);
    SetShown(bestNEWScore, isBestScore);
    if (isBestScore) PostScoreToLeaderboard();
    if (carlevelBar) carlevelBar->Init();
    GiveExperience();
    const bool isMultiplayer = GameManager::Instance->isMultiplayer;
    SetShown(ticketPanel, isMultiplayer);
    SetShown(tirePanel, !isMultiplayer);
    Write(driftScoreText, Strings::Score(score.driftScore));
    Write(edgeDriftScoreText, Strings::Score(score.edgeDrfitScore));
    Write(timeScoreText, Strings::Score(score.timeScore));
    Write(cleanRaceScoreText, Strings::Score(score.noCrashScore));
    Write(raceFinishScoreText, Strings::Score(score.raceFinishScore));
    Write(totalScoreText, Strings::Score(score.totalScore));
    Write(bestScoreText, Strings::Score(track.GetBestScore()));
    // All five lines start hidden, and ShowLine brings them back one at a time below.
    for (const auto* text :
         {&driftScoreText, &edgeDriftScoreText, &timeScoreText, &cleanRaceScoreText, &raceFinishScoreText}) {
        SetLineShown(*text, false);
    }
    WriteTime(totalTimeText, finishTime);
    SetShown(bestNEWTime, track.SetBestTime(finishTime));
    WriteTime(bestTimeText, track.GetBestTime());
    GiveMoney();
    if (raceFinishText) raceFinishText->object.SetActive(false);
    EnableGameOverPanels(true);
    co_yield EndOfFrame;

    // Done before the lines play, so it is over by the time the waiting sequence reaches
    // GiveReward and Save.
    if (gameMode == GameMode::CAREER) GiveChallangeRewardsAndSaveToGameProgress();
    if (Camera* camera = Camera::Main()) camera->cullingMask = LayerMask::Of({kNothingLayer});
    // Online the score lines stay hidden behind the players' panels: their sums are credited without waiting.
    if (isMultiplayer) isSkipAnimation = true;
    // From here each line follows the same steps: show it, wait until it has arrived or the player
    // skips, then let AddLine raise the counters.
    ShowLine(driftScoreText);

    while (!HasLineArrived()) co_yield NextFrame;
    AddLine(ScoreToMoney(ScoreType::Drift, score.driftScore), score.driftScore);
    ShowLine(edgeDriftScoreText);
    while (!HasLineArrived()) co_yield NextFrame;
    // The money of this line follows the edge score, while its experience uses the separate
    // edgeDriftXp.
    AddLine(ScoreToMoney(ScoreType::Edge, score.edgeDrfitScore), score.edgeDriftXp);
    ShowLine(timeScoreText);
    while (!HasLineArrived()) co_yield NextFrame;
    AddLine(ScoreToMoney(ScoreType::Time, score.timeScore), score.timeScore);
    ShowLine(cleanRaceScoreText);
    while (!HasLineArrived()) co_yield NextFrame;
    AddLine(ScoreToMoney(ScoreType::NoCrash, score.noCrashScore), score.noCrashScore);
    ShowLine(raceFinishScoreText);
    while (!HasLineArrived()) co_yield NextFrame;
    AddLine(RaceFinishScoreMoney(), score.raceFinishScore);
    if (gameMode == GameMode::CAREER) {
        for (const Ref<ChallangeInGameUI_GameOver>& row : challangeInGameUI_GameOverList) {
            // A track with fewer challenges than rows leaves some rows inactive, and these would
            // have nothing to play. The row is tested again after each wait, since it may be gone
            // by then.
            if (!row || !row->object.IsActive()) continue;
            row->Animate();
            while (row && row->IsAnimating() && !isSkipAnimation) co_yield NextFrame;
            // Only a money reward won in this race raises the counter; a challenge achieved
            // earlier, or one paid in another currency, does not.
            if (row && row->Currency() == CurrencyInGame::Money && row->IsChallangeAchievedInThisSession() &&
                totalMoneyCounter) {
                totalMoneyCounter->AddValue(row->Amount(), true);
            }
        }
    }
    co_yield Seconds(1);
    if (GameManager::Instance->isMultiplayer && multiplayerWinnerPanel) {
        multiplayerWinnerPanel->object.SetActive(true);
        multiplayerWinnerPanel->Init(multiplayerOutcome);
        // Online the skip flag was set above to rush through the hidden lines. Unless both flags
        // are cleared, the banner would close at once instead of waiting for a tap.
        isSkipAnimation = false;
        hasScoreAnimationArrived = false;
        // The banner stays until a tap, or for a while.
        for (float shown = 0; !HasLineArrived() && shown < kWinnerBannerSeconds; shown += Time::Delta()) {
            co_yield NextFrame;
        }
        multiplayerWinnerPanel->object.SetActive(false);
        if (multiplayerGameOverOutcomeUI) multiplayerGameOverOutcomeUI->object.SetActive(true);
    }
    if (totalMoneyCounter) totalMoneyCounter->CheckIfTotalIsBelowZero();
    // Releases StartGameOverSequence. If this were not reached, the buttons would stay off, and
    // the reward and the final save would not happen.
    hasScoreAnimationsFinished = true;
}

// In career mode the reward depends on isRaceRewardEarnedInCareerTrack, not on value, so a won
// race can end without one. The other modes go by value.
void GameOver::GiveReward(bool value) {
    switch (gameMode) {
        case GameMode::CAREER:
            if (isRaceRewardEarnedInCareerTrack) {
                Track().SetStatus(LockStatus::ClaimedButNotSeen);
                OpenRewardPopUp();
            } else {
                // With no reward there is no pop-up to press, so the claim event is raised
                // directly and its listeners carry on as after a claim.
                EventManager::RewardClaimButtonClicked();
            }
            break;
        case GameMode::QUICK_PLAY:
        case GameMode::MULTIPLAYER:
            if (value) {
                OpenRewardPopUp();
            } else {
                EventManager::RewardClaimButtonClicked();
            }
            break;
    }
}

void GameOver::OpenRewardPopUp() {
    EventManager::ShowPopUp(PopUpType::RewardClaim, std::make_shared<PopUpClaimRewardMessage>(Track().GetRewardType(),
                                                                                              CurrencySource::EndGame));
}

}  // namespace polvera
