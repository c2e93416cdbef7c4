/*
 * Turns the state of a race at its end into points, and the points into money, car experience and
 * challenge rewards. The steps share GameOver's fields and depend on their order:
 * CalculateTotalScore fills scoreDetails, finishTime and the success flag, GiveMoney and
 * GiveExperience read the score, and GiveChallangeRewardsAndSaveToGameProgress adds to the total
 * that GiveMoney has set. A missing display, timer or online manager reads as 0. Payments go
 * straight to GameProgress and the selected car, so repeating GiveMoney or GiveExperience pays
 * again.
 */
#include <cmath>
#include <limits>

#include "game/car/vehicle/vehicle_controller.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/race/challenges/challange_in_game_ui.h"
#include "game/race/drift/drift_manager_base.h"
#include "game/race/finish/game_over.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "game/race/ui/in_game_ui_manager.h"

// The numbers of a finished race: its score, the money and experience it pays, the track's bests and the career
// challenges achieved in it.
namespace polvera {
namespace {

/// Of the edge scorer on the car's own canvas, which counts the edge points of the race.
int TotalEdgeScore() {
    SceneObject* canvas = FindWithTag("Canvas3DMainPanel");
    const auto* display = canvas ? canvas->FindInChildren<InGameUI_3D_Manager>() : nullptr;
    return display ? display->TotalEdgeScore() : 0;
}

/// 1 for the first over the line of an online race, 2 for the other; 0 while nobody has crossed it.
int LocalFinishPosition() {
    RealtimeInRaceManager* online = RealtimeInRaceManager::Instance.Get();
    return online ? online->LocalPlayer().RaceFinishPosition : 0;
}

}  // namespace

// The success flag has to be set before the parts are worked out, because GetTimeScore and
// GetNoCrashBonus read the member rather than the parameter. GetTimeScore also fills finishTime on
// the way.
void GameOver::CalculateTotalScore(bool success) {
    if (const RaceTypeManager* types = RaceTypes(); types && types->ActiveDriftManager()) {
        types->ActiveDriftManager()->OnGameOver();
    }
    isGameFinishedSuccessfully = success;
    scoreDetails = {};
    scoreDetails.driftScore = GetDriftScore();
    scoreDetails.edgeDrfitScore = GetEdgeDriftScore();
    // Not part of totalScore. GiveExperience converts it separately, so edge points bring
    // experience twice: once within the total and once here.
    scoreDetails.edgeDriftXp = 5 * scoreDetails.edgeDrfitScore - 1;
    scoreDetails.timeScore = GetTimeScore();
    scoreDetails.noCrashScore = GetNoCrashBonus();
    scoreDetails.raceFinishScore = GetRaceFinishScore(success);
    // Summed in 64 bits so that five large parts cannot overflow before the clamp; a negative sum
    // becomes 0.
    const std::int64_t total = std::int64_t(scoreDetails.driftScore) + scoreDetails.edgeDrfitScore +
                               scoreDetails.timeScore + scoreDetails.noCrashScore + scoreDetails.raceFinishScore;
    scoreDetails.totalScore = int(std::clamp<std::int64_t>(total, 0, ScoreDetails::kMaxTotalScore));
}

int GameOver::GetDriftScore() const {
    const InGameUIManager* display = Display();
    return display ? display->TotalDriftScore() : 0;
}

int GameOver::GetEdgeDriftScore() const {
    return TotalEdgeScore();
}

// Not const, since it also records finishTime. That is reset first, so a failed race or one
// without a timer leaves both the time and the score at 0.
int GameOver::GetTimeScore() {
    finishTime = 0;
    const RaceTypeManager* types = RaceTypes();
    if (!isGameFinishedSuccessfully || !types || !types->Timer()) return 0;
    finishTime = types->Timer()->GetFinishTime();
    return types->Timer()->GetTimeScore(finishTime);
}

// All or nothing: it takes both a successful finish and no crash.
int GameOver::GetNoCrashBonus() const {
    return isGameFinishedSuccessfully && !hasCarCrashed ? GameConstants::NoCrashBonus : 0;
}

int GameOver::GetRaceFinishScore(bool success) const {
    const int finish = Track().EndGameScore(success);
    if (!GameManager::Instance->isMultiplayer) return finish;
    if (!success) return 0;
    // Online, half the finish score is divided by the position: 1000 gives 500 to the first and
    // 250 to the second. A position of 0, when nobody has crossed the line, counts as 1 and so
    // avoids a division by zero.
    return finish / 2 / std::max(1, LocalFinishPosition());
}

// Rounds up once, after the online doubling: 1010 drift points are 50.5, which pays 51 offline and
// 101 online, not 102.
int GameOver::ScoreToMoney(ScoreType scoreType, int score) const {
    const float k = GameManager::Instance->isMultiplayer ? 2.0f : 1.0f;
    return int(std::ceil(k * (float(score) * scoreToMoneyMultiplierDict.at(scoreType))));
}

// The doubling here depends on the race type, not on playing online as in ScoreToMoney. Reads the
// success flag, so the score must have been calculated first.
int GameOver::RaceFinishScoreMoney() const {
    const int m = Track().track.raceType == RaceType::RACE ? 2 : 1;
    return m * Track().EndGameMoneyReward(isGameFinishedSuccessfully);
}

void GameOver::GiveMoney() {
    const ScoreDetails& score = scoreDetails;
    const int drift = ScoreToMoney(ScoreType::Drift, score.driftScore);
    const int edge = ScoreToMoney(ScoreType::Edge, score.edgeDrfitScore);
    const int time = ScoreToMoney(ScoreType::Time, score.timeScore);
    const int noCrash = ScoreToMoney(ScoreType::NoCrash, score.noCrashScore);
    const int finish = RaceFinishScoreMoney();
    // Through a float, as the totals always have been: above 2^24 the lowest digits go.
    const float sum = float(std::int64_t(drift) + edge + time + noCrash + finish);
    const float clamped = std::clamp(sum, 0.0f, 1e11f);
    // 2147483648 is 2^31, one more than an int holds. Converting such a float to int is undefined,
    // so the amount stops at the largest int instead.
    totalMoneyEarned = clamped >= 2147483648.0f ? std::numeric_limits<int>::max() : int(clamped);
    // Pointers to the label references are paired with their amounts, so a label the scene has not
    // set is skipped while its money still counts.
    for (const auto& [text, money] : {std::pair{&driftMoneyText, drift},
                                      {&edgeDriftMoneyText, edge},
                                      {&timeMoneyText, time},
                                      {&cleanRaceMoneyText, noCrash},
                                      {&raceFinishMoneyText, finish},
                                      {&totalMoneyText, totalMoneyEarned}}) {
        if (*text) (*text)->text = Strings::Score(money);
    }
    // totalMoneyEarned was assigned above, not added to, so the challenge rewards must come after
    // this method or their share of the total would be lost.
    GameProgress::Instance->MoneyChange(totalMoneyEarned, CurrencyInGame::Money, CurrencySource::EndGame);
}

// Meant to run once per race: xpOnThisTrack accumulates and is then added whole to the car. With
// 100 per call, a second call would add 200 more.
void GameOver::GiveExperience() {
    xpOnThisTrack +=
        GameConstants::ScoreToXP(scoreDetails.totalScore) + GameConstants::ScoreToXP(scoreDetails.edgeDriftXp);
    const Car_SO& car = *GameManager::Instance->SelectedCar_SO();
    car.SetCurrentTotalCarXP(car.CurrentTotalCarXP() + xpOnThisTrack);
}

// Pays challenges that are UnlockedAndNotSeen and marks them Unlocked, which keeps a later call
// from paying them again. Tracks that are not career tracks have none and return at once.
void GameOver::GiveChallangeRewardsAndSaveToGameProgress() {
    const auto* track = dynamic_cast<const Track_Career_SO*>(&Track());
    if (!track) return;
    const Career_Season_SO& season = Database::Instance->allCareerSeasons.at(std::size_t(track->seasonIndex));
    int moneyToCredit = 0;
    bool isAnyAchievedNow = false;
    std::size_t done = 0;
    for (const TrackChallange& challange : track->challanges) {
        const int i = challange.challangeIndex;
        // The row is only for show; a challenge without one is still paid. The cast turns a
        // negative index into a huge one, which fails the bounds test too.
        const auto row = std::size_t(i) < challangeInGameUI_GameOverList.size()
                             ? challangeInGameUI_GameOverList[std::size_t(i)].Get()
                             : nullptr;
        const LockStatus status = track->GetStatusOfChallange(i);
        if (status == LockStatus::UnlockedAndNotSeen) {
            if (row) row->ChallangeAchievedNow();
            track->SetStatusOfChallange(i, LockStatus::Unlocked);
            season.IncreaseStarsEarnedOnThisSeason();
            isAnyAchievedNow = true;
            if (challange.reward.GetCurrency() == CurrencyInGame::Money) {
                totalMoneyEarned += challange.reward.amount;
                moneyToCredit += challange.reward.amount;
            } else {
                challange.reward.ClaimReward();  // gold, cards and the like go to their own balance
            }
        } else if (status == LockStatus::Unlocked) {
            if (row) row->ChallangeAchievedBefore();
        }
        // Anything but Locked counts as done, whether achieved in this race or earlier.
        if (track->GetStatusOfChallange(i) != LockStatus::Locked) ++done;
    }
    if (isAnyAchievedNow) {
        // Credits the challenge money alone, because GiveMoney has already credited the rest. With
        // 300 from the race and 200 from challenges, 300 and then 200 are paid, and
        // totalMoneyEarned shows 500.
        GameProgress::Instance->MoneyChange(moneyToCredit, CurrencyInGame::Money, CurrencySource::EndGame);
    }
    // Only raises the flag; the track's reward is not paid here. A track with an empty challenge
    // list passes as well, 0 being equal to 0.
    if (done == track->challanges.size() && track->GetStatus() != LockStatus::ClaimedButNotSeen) {
        isRaceRewardEarnedInCareerTrack = true;
    }
}

void GameOver::CheckForDailyGoals() const {
    EventRewardManager* goals = EventRewardManager::Instance.Get();
    if (!goals) return;
    const Car_SO& car = *GameManager::Instance->SelectedCar_SO();
    const Track_SO& track = Track();
    goals->DailyGoalAction(DailyGoalType::Tune,
                           GameProgress::Instance->allData.cars.at(std::size_t(car.carIndex)).selectedTune);
    goals->DailyGoalAction(DailyGoalType::RaceType, track.track.raceType);
    goals->DailyGoalAction(DailyGoalType::SwitchCar, car.carProperties.carClass);
    // An online race reports its race type twice, once for each kind of goal.
    if (track.gameMode == GameMode::MULTIPLAYER) {
        goals->DailyGoalAction(DailyGoalType::Multiplayer, track.track.raceType);
    }
}

}  // namespace polvera
