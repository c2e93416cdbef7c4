#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/enums.h"
#include "game/race/finish/score_details.h"

namespace polvera {

class ChallangeInGameUI_GameOver;
class DriftManager_Base;
class GameOverLevelBar;
class InGameUIManager;
class MultiplayerGameOverOutcomeUI;
class MultiplayerWinnerPanel;
class RaceFinishText;
class RaceTypeManager;
class TextCounter;
class Track_SO;

enum class WinLoseEnum { WINNER, LOSER, TIE, NA };

/// Turns the end of the race into the result: on "Canvas 2D/Main Panel/Game Over Panel", whose parent holds the
/// in-race display and the race-type manager. It works out the score at once, shows the finish banner, then reveals
/// the result line by line while money and experience count up, hands out the track's reward and saves.
///
/// A race ends once: the finish and the last challenge may both announce it, and only the first counts.
class GameOver : public Component {
public:
    enum class ScoreType { Drift, Edge, Time, NoCrash };

    // What the scene sets. Each may be missing.
    std::vector<Ref<SceneObject>> gameOverPanels;
    Ref<Canvas> buttonsPanel;
    Ref<SceneObject> pauseButton, trackOfTheDayPanel, nextTrackButton, revPanel, timerSliderPanel;
    Ref<SceneObject> backGroundImage;
    Ref<RaceFinishText> raceFinishText;
    /// The score lines are these texts' parents, shown one by one.
    Ref<Label> driftScoreText, edgeDriftScoreText, timeScoreText, cleanRaceScoreText, raceFinishScoreText;
    Ref<Label> totalScoreText, bestScoreText, totalTimeText, bestTimeText;
    Ref<SceneObject> bestNEWScore, bestNEWTime;
    Ref<SceneObject> scorePanel;
    Ref<SceneObject> challangeListTransform;
    /// By challenge index.
    std::vector<Ref<ChallangeInGameUI_GameOver>> challangeInGameUI_GameOverList;
    Ref<Label> tireNeededToRestart;
    Ref<Label> totalMoneyText, driftMoneyText, edgeDriftMoneyText, timeMoneyText, cleanRaceMoneyText,
        raceFinishMoneyText;
    Ref<Image> raceTypeImage, trackImage, krokiImage;
    Ref<Label> trackLengthText, lapText, trackNameText, raceTypeText;
    Ref<TextCounter> totalMoneyCounter;
    Ref<GameOverLevelBar> carlevelBar;
    Ref<SceneObject> ticketPanel, tirePanel;
    /// An online race's result panels and its win, lose or draw banner.
    Ref<MultiplayerGameOverOutcomeUI> multiplayerGameOverOutcomeUI;
    Ref<MultiplayerWinnerPanel> multiplayerWinnerPanel;

    const ScoreDetails& GetScoreDetails() const { return scoreDetails; }
    /// s; 0 when the race failed.
    float FinishTime() const { return finishTime; }
    /// Final once the challenge rewards have been paid.
    int TotalMoneyEarned() const { return totalMoneyEarned; }
    bool IsGameFinishedSuccessfully() const { return isGameFinishedSuccessfully; }
    bool IsRaceFinished() const { return isRaceFinished; }
    bool HasScoreAnimationsFinished() const { return hasScoreAnimationsFinished; }
    /// Of this race.
    int XPonThisTrack() const { return xpOnThisTrack; }

    /// Works out the score before it returns: an online race reads it on the next line.
    void OnGameOver_Delayed(bool isGameFinishedSuccessfully, RaceFinishDetail raceFinishDetail);
    void HandleCarCrashedAction();
    /// Shows the banner and starts the end sequence.
    void RaceFinishedCompletely(WinLoseEnum winLoose, RaceFinishDetail raceFinishDetail);
    /// For the skip control: the line animations are no longer waited for.
    void SkipAnimation() { isSkipAnimation = true; }
    /// For a score line's arrival.
    void ScoreAnimationArrived() { hasScoreAnimationArrived = true; }
    float GetTimeSinceStart() const;
    void EnableGameOverPanels(bool value);

    // The sums, which the result shows.
    int ScoreToMoney(ScoreType scoreType, int score) const;
    int RaceFinishScoreMoney() const;

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    RaceTypeManager* RaceTypes() const;
    InGameUIManager* Display() const;
    const Track_SO& Track() const;

    // The score, money and experience
    void CalculateTotalScore(bool success);
    int GetDriftScore() const;
    int GetEdgeDriftScore() const;
    int GetTimeScore();
    int GetNoCrashBonus() const;
    int GetRaceFinishScore(bool success) const;
    void GiveMoney();
    void GiveExperience();
    /// Sends the sum, over the layouts, of the best score on any track of each to the drift-points board.
    static void PostScoreToLeaderboard();
    void GiveChallangeRewardsAndSaveToGameProgress();
    void CheckForDailyGoals() const;

    // The presentation
    void DisableUnnesesaryPanels();
    void LookAtTheCar();
    void DisableCarsAtRewardPanel();
    void SetTrackSettings();
    void SetTireHealth();
    void ShowDailyTrackPanel();
    void ReportToChannel() const;
    Routine StartGameOverSequence();
    Routine ShowGameOver_UI();
    bool HasLineArrived() const { return hasScoreAnimationArrived || isSkipAnimation; }
    void AddLine(int money, int xpScore);
    void ShowLine(const Ref<Label>& text);
    void GiveReward(bool value);
    void OpenRewardPopUp();
    void Save();

    bool hasCarCrashed = false;
    bool isRaceFinished = false;
    ScoreDetails scoreDetails;
    GameMode gameMode = GameMode::QUICK_PLAY;
    float finishTime = 0;
    int totalMoneyEarned = 0;
    bool _isDailyTrack = false;
    bool isRaceRewardEarnedInCareerTrack = false;
    bool isSkipAnimation = false;
    bool isGameFinishedSuccessfully = false;
    int xpOnThisTrack = 0;
    bool hasScoreAnimationsFinished = false;
    bool hasScoreAnimationArrived = false;
    bool hasStartedSequence = false;
    WinLoseEnum multiplayerOutcome = WinLoseEnum::NA;
    const std::map<ScoreType, float> scoreToMoneyMultiplierDict{
        {ScoreType::Drift, 0.05f}, {ScoreType::Edge, 0.1f}, {ScoreType::Time, 0.04f}, {ScoreType::NoCrash, 0.1f}};
};

}  // namespace polvera
