#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "game/economy/rewards/crate_reward.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/race/finish/game_over.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

using Json = nlohmann::json;

/// What the save holds of the first car's race on a track.
struct Saved {
    int money = 0, gold = 0, cards = 0, tires = 0, xp = 0;
    int bestScore = 0;
    float bestTime = 0;
    int tuneGoalCount = 0;

    /// With the results of the quick-play track of the id.
    static Saved Read(int trackId) {
        const Json main = Json::parse(ObscuredStore().GetText("JsonSaveData"));
        const Json& balances = main["currencyAndValuesDict"];
        Saved saved{.money = balances["Money"], .gold = balances["Gold"], .tires = balances["Tire"]};
        for (const char* card : {"Car_Card", "Paint_Card", "Decal_Card", "Rim_Card", "Window_Card", "Caliper_Card",
                                 "Camber_Card", "Suspension_Card", "Spoiler_Card"}) {
            saved.cards += balances[card].get<int>();
        }
        saved.xp = main["cars"][0]["xp"];
        const auto track = std::find_if(main["tracks"].begin(), main["tracks"].end(),
                                        [&](const Json& record) { return record["id"] == trackId; });
        if (track != main["tracks"].end()) {  // none for a career track: the career's save keeps its results
            saved.bestScore = (*track)["bs"];
            saved.bestTime = (*track)["bt"];
        }
        const Json& today = main["DailyGoalLists"][main["CurrentDayOfDailyGoal"].get<int>()];
        saved.tuneGoalCount = today["dgl"][0]["cc"];  // the first goal of a day is the tune's
        return saved;
    }
};

int Ceil(float value) {
    return int(std::ceil(value));
}

/// Points for finishing all laps: 1000 a kilometre, times 0.7.
int FinishPoints(const Track_SO& track) {
    return int(float(track.track.loopCount) * track.Length() * 1000 * 0.7f);
}

/// Of a single-player race that is not of the RACE type: the finish pays a coin a point.
int MoneyOfTheLines(const ScoreDetails& score, const Track_SO& track, bool success) {
    return Ceil(float(score.driftScore) * 0.05f) + Ceil(float(score.edgeDrfitScore) * 0.1f) +
           Ceil(float(score.timeScore) * 0.04f) + Ceil(float(score.noCrashScore) * 0.1f) +
           (success ? FinishPoints(track) : 0);
}

/// s allowed for all laps: a kilometre in 1 / 0.0211 s, and 15 s more except in cone races.
float TrackSeconds(const Track_SO& track) {
    const float bonus = track.track.raceType == RaceType::CONE ? 0 : 15;
    return (bonus + track.Length() / 0.0211f) * float(track.track.loopCount);
}

/// The time points of each kind of clock, 50 a second: of the time left on a track's clock, of the time under the
/// track's time in a slalom, and of each whole second raced in a capture-flag race.
int TrackClockPoints(const Track_SO& track, const Timer_Base& clock, float) {
    return int((TrackSeconds(track) - clock.TimeSinceStart()) * 50);
}
int SlalomPoints(const Track_SO& track, const Timer_Base&, float finishTime) {
    return std::max(0, int((TrackSeconds(track) - finishTime) * 50));
}
int CaptureFlagPoints(const Track_SO&, const Timer_Base&, float finishTime) {
    return std::max(0, int(finishTime) * 50);
}

/// A race type on one of its quick-play tracks, how the test driver wins it, and how its clock pays for the time.
struct RaceKind {
    const char* name;
    int trackId;
    const char* scene;
    /// s that the driver takes at most to win, and how the race then ends.
    double secondsToWin;
    RaceFinishDetail won;
    /// How the race ends when the driver lets go of the car on the way.
    RaceFinishDetail lost;
    int (*timePoints)(const Track_SO&, const Timer_Base&, float finishTime);
};

void PrintTo(const RaceKind& kind, std::ostream* out) {
    *out << kind.name;
}

const RaceKind kRaceKinds[] = {
    {"Classic", 1, "Sponsored Track", 80, RaceFinishDetail::NONE, RaceFinishDetail::TimeIsUp, TrackClockPoints},
    {"Slalom", 10, "Sponsored Straight", 120, RaceFinishDetail::NONE, RaceFinishDetail::TimeIsUp, SlalomPoints},
    {"Cone", 4, "Sponsored Track", 240, RaceFinishDetail::AllConesDown, RaceFinishDetail::TimeIsUp, TrackClockPoints},
    // The car rolls on into a wall, and a touch loses this race.
    {"PerfectDrift", 5, "Sponsored Track", 80, RaceFinishDetail::NONE, RaceFinishDetail::CarCrashed, TrackClockPoints},
    {"CaptureFlag", 8, "Sponsored Free", 120, RaceFinishDetail::NONE, RaceFinishDetail::TimeIsUp, CaptureFlagPoints},
};

/// A race of the first car, from the menu to the result, in the real scenes.
class ResultTest : public testing::Test {
protected:
    void Run(std::string_view lines) { Script("result", lines).RunLines(session); }
    void OpenTheMenu() {
        Run("set TutorialFinished 1\nuntil 20 scene MainMenu");
        isInTheMenu = true;
    }
    void StartRace(std::string_view command, std::string_view scene = "Sponsored Track") {
        if (!isInTheMenu) OpenTheMenu();
        Run(fmt::format("{}\nuntil 20 scene \"{}\"\nuntil 40 event RaceStarted\n", command, scene));
        before = Saved::Read(Track().Id());
    }
    void AwaitTheButtons() {
        ASSERT_TRUE(session.RunUntil(30, [this] { return Result().HasScoreAnimationsFinished(); }));
        session.RunFor(0.5);
    }

    static GameOver& Result() { return GetObject("Game Over Panel").Get<GameOver>(); }
    static const Track_SO& Track() { return *GameManager::Instance->selectedTrack_SO; }
    static Timer_Base& Clock() { return *FindComponent<RaceTypeManager>()->Timer(); }
    static const RewardClaimPopUp& RewardPopUp() { return AllObjects().GetInChildren<RewardClaimPopUp>(); }
    static bool IsShown(const RewardClaimPopUp& popUp) { return popUp.childTransform->IsActive(); }

    std::ostringstream output;
    Session session{{}, output};
    Saved before;
    bool isInTheMenu = false;
    int moneyChanges = 0;
    Tracked listener;

    void CountMoneyChanges() {
        EventManager::OnMoneyChange.Add(
            &listener, [this](int, CurrencyInGame currency) { moneyChanges += currency == CurrencyInGame::Money; });
    }
};

/// Each race type on its own track, lost and won by driving.
class RaceTypeResultTest : public ResultTest, public testing::WithParamInterface<RaceKind> {
protected:
    void StartRace() {
        ResultTest::StartRace(fmt::format("race {} 0 Control", GetParam().trackId), GetParam().scene);
        ASSERT_EQ(Track().Id(), GetParam().trackId);
    }
};

TEST_P(RaceTypeResultTest, ALostRaceIsPaidForItsDriftAloneAndCountedAndSavedOnce) {
    StartRace();
    CountMoneyChanges();
    // The driver lets go after a while.
    Run("drive 22\nuntil 240 event GameOver");
    ASSERT_TRUE(Result().IsRaceFinished());
    EXPECT_EQ(session.Race().Outcome()->detail, GetParam().lost);
    EventManager::GameOver(true, RaceFinishDetail::NONE);  // a late second announcement counts for nothing
    AwaitTheButtons();

    const ScoreDetails& score = Result().GetScoreDetails();
    EXPECT_GT(score.driftScore, 1000) << "the test driver drifts";
    EXPECT_FALSE(Result().IsGameFinishedSuccessfully());
    EXPECT_EQ(score.timeScore + score.noCrashScore + score.raceFinishScore, 0);
    EXPECT_EQ(score.totalScore, score.driftScore + score.edgeDrfitScore);
    const Saved after = Saved::Read(Track().Id());
    EXPECT_EQ(after.money - before.money, MoneyOfTheLines(score, Track(), false));
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_EQ(after.xp - before.xp,
              GameConstants::ScoreToXP(score.totalScore) + GameConstants::ScoreToXP(5 * score.edgeDrfitScore - 1));
    EXPECT_EQ(after.bestScore, score.totalScore);
    EXPECT_EQ(after.bestTime, 0) << "a lost race sets no time";
    EXPECT_EQ(after.tuneGoalCount, before.tuneGoalCount + 1);
    EXPECT_FALSE(IsShown(RewardPopUp())) << "a lost quick race wins no prize";
    session.Finish();
}

TEST_P(RaceTypeResultTest, AWinPaysEveryLineKeepsTheTimeAndHandsOutAMysteryCard) {
    StartRace();
    CountMoneyChanges();
    Run(fmt::format("drive {}", GetParam().secondsToWin));
    ASSERT_TRUE(session.Race().Outcome() && session.Race().Outcome()->success) << "the driver wins";
    EXPECT_EQ(session.Race().Outcome()->detail, GetParam().won);
    EXPECT_FALSE(FindWithTag("PerfectDriftGate")) << "won without going through the drift gate";
    EventManager::GameOver(false, RaceFinishDetail::TimeIsUp);  // and a clock that would end it late changes nothing
    const Timer_Base& clock = Clock();
    const float finishTime = clock.GetFinishTime();
    EXPECT_NEAR(finishTime, session.Race().Seconds(), 0.1) << "the finish time is the time raced";
    AwaitTheButtons();

    const ScoreDetails& score = Result().GetScoreDetails();
    EXPECT_EQ(score.timeScore, GetParam().timePoints(Track(), clock, finishTime));
    EXPECT_EQ(score.noCrashScore, session.Race().Crashes() ? 0 : 1500);
    EXPECT_EQ(score.raceFinishScore, FinishPoints(Track()));
    EXPECT_EQ(score.totalScore,
              score.driftScore + score.edgeDrfitScore + score.timeScore + score.noCrashScore + score.raceFinishScore);
    const int money = MoneyOfTheLines(score, Track(), true);
    EXPECT_EQ(Result().TotalMoneyEarned(), money);

    ASSERT_TRUE(IsShown(RewardPopUp()));
    Run("until 5 visible \"Claim Button\"\ntap \"Claim Button\"\nwait 0.5");
    EXPECT_FALSE(IsShown(RewardPopUp()));
    const Saved after = Saved::Read(Track().Id());
    EXPECT_EQ(after.money - before.money, money);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_EQ(after.xp - before.xp,
              GameConstants::ScoreToXP(score.totalScore) + GameConstants::ScoreToXP(5 * score.edgeDrfitScore - 1));
    EXPECT_EQ(after.bestScore, score.totalScore);
    EXPECT_FLOAT_EQ(after.bestTime, finishTime);
    EXPECT_GT(after.cards + after.gold, before.cards + before.gold) << "the mystery card was booked";
    EXPECT_EQ(after.tuneGoalCount, before.tuneGoalCount + 1);
    session.Finish();
}

INSTANTIATE_TEST_SUITE_P(EachRaceType, RaceTypeResultTest, testing::ValuesIn(kRaceKinds),
                         [](const testing::TestParamInfo<RaceKind>& info) { return std::string(info.param.name); });

TEST_F(ResultTest, ACareerRacePaysItsChallengesEachInItsOwnCurrencyAndOpensTheTracksPrize) {
    // The second track of the first season: its third challenge pays gold.
    StartRace("career 0 1 0 Control");
    const auto& track = dynamic_cast<const Track_Career_SO&>(*GameManager::Instance->selectedTrack_SO);
    for (int i = 0; i < 3; ++i) track.SetStatusOfChallange(i, LockStatus::UnlockedAndNotSeen);
    const Career_Season_SO& season = Database::Instance->allCareerSeasons[0];
    const int starsBefore = season.GetStarsEarnedOnThisSeason();
    Run("drive 5");
    EventManager::GameOver(true, RaceFinishDetail::NONE);
    AwaitTheButtons();
    // Whichever came first, the slalom's clock or the end above.
    const int raceMoney = MoneyOfTheLines(Result().GetScoreDetails(), track, Result().IsGameFinishedSuccessfully());

    int challengeMoney = 0, challengeGold = 0;
    for (const TrackChallange& challange : track.challanges) {
        EXPECT_EQ(track.GetStatusOfChallange(challange.challangeIndex), LockStatus::Unlocked);
        (challange.reward.GetCurrency() == CurrencyInGame::Money ? challengeMoney : challengeGold) +=
            challange.reward.amount;
    }
    ASSERT_GT(challengeGold, 0);
    EXPECT_EQ(season.GetStarsEarnedOnThisSeason(), starsBefore + 3);
    EXPECT_EQ(Result().TotalMoneyEarned(), raceMoney + challengeMoney);
    EXPECT_EQ(track.GetStatus(), LockStatus::ClaimedButNotSeen);
    ASSERT_TRUE(IsShown(RewardPopUp())) << "every challenge done opens the track's prize";
    Run("until 5 visible \"Claim Button\"\ntap \"Claim Button\"\nwait 0.5");
    const Reward& prize = *RewardPopUp().rewardCards[0]->ShownReward();
    const int prizeGold = prize.GetCurrency() == CurrencyInGame::Gold ? prize.amount : 0;

    const Saved after = Saved::Read(0);
    EXPECT_EQ(after.money - before.money, raceMoney + challengeMoney);
    EXPECT_EQ(after.gold - before.gold, challengeGold + prizeGold);
    const Json career = Json::parse(ObscuredStore().GetText("JsonCareerSaveData"));
    EXPECT_EQ(career["SeasonList"][0]["trackList"][1]["ch"], Json({1, 1, 1})) << career.dump();
    session.Finish();
}

TEST_F(ResultTest, TodaysTrackShowsItsBadgeHandsOutItsOwnPrizeAndIsDoneOnceRaced) {
    OpenTheMenu();
    GameManager::Instance->dailyTrackIndex = 0;
    StartRace("race 1 0 Control");
    Run("drive 5");
    EventManager::GameOver(true, RaceFinishDetail::NONE);
    AwaitTheButtons();
    EXPECT_TRUE(Result().trackOfTheDayPanel->IsActive());
    ASSERT_TRUE(IsShown(RewardPopUp()));
    Run("until 5 visible \"Claim Button\"");
    const auto& drawn = RewardPopUp().rewardCards[0]->ShownReward();
    const auto list = Resources::Load<const CrateReward_List_SO>(Strings::daily_Track_Reward_List);
    EXPECT_TRUE(std::ranges::any_of(list->crateRewardList, [&](const CrateReward_SO& entry) {
        return entry.crateReward.rewardType == drawn->rewardType && entry.crateReward.amount == drawn->amount;
    })) << "drawn from the daily track's own list";
    EXPECT_EQ(GameManager::Instance->dailyTrackIndex, -1);
    session.Finish();
}

}  // namespace
}  // namespace polvera::playtest
