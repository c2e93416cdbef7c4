/*
 * Checks what the player sees and earns when a race ends: the banner's text, colour and entrance,
 * the car's level bar, the money paid for each score line and the final score. The fixture boots
 * the game's managers and has them point at its own copy of a track, which tests edit to choose
 * the race type and mode. Because the managers are reached through global instances, a setting
 * made in one row or test lasts until it is set again or TearDown clears it.
 */
#include "game/foundation/data/database.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/race/finish/result_display.h"
#include "support/game_test.h"

namespace polvera {
namespace {

/// The game's managers and tables, with a race of a chosen track and the first car picked.
class FinishTest : public GameTest {
protected:
    void SetUp() override {
        BootToMenu();
        // Copied by value, so changing the race type or mode in a test leaves the table's own
        // entry alone.
        track = Database::Instance->allTracks.at(0);
        GameManager::Instance->selectedTrack_SO = &track;
        GameManager::Instance->SetSelectedCarSo(0);
    }
    void TearDown() override {
        // The manager holds the address of a fixture member, which would dangle once the fixture
        // is destroyed.
        GameManager::Instance->selectedTrack_SO = nullptr;
        GameManager::Instance->isMultiplayer = false;
    }

    Track_SO track;
};

TEST_F(FinishTest, TheBannerNamesTheOutcomeInItsColourAndPicksItsEntrance) {
    SceneObject& object = CreateObject("Race Finish Text");
    auto& banner = object.Add<RaceFinishText>();
    banner.racefinishText = object.AddChild("Text").Add<Label>();
    banner.detailText = object.AddChild("Detail").Add<Label>();
    auto& animator = object.Add<Animator>();
    // The trigger names match the `entrance` column: rows with a reason expect "WithDetail", rows
    // without one expect "Single".
    animator.State("Idle");
    animator.Triggered("Single", Clip().Lasting(1));
    animator.Triggered("WithDetail", Clip().Lasting(1));
    banner.winColor = kWhite;
    banner.loseColor = Color::Hex(0xFF0000);

    struct Case {
        RaceType raceType;
        GameMode mode;
        bool isMultiplayer;
        WinLoseEnum outcome;
        RaceFinishDetail detail;
        std::string key, reasonKey;
        bool isLoseColour;
        std::string entrance;
    };
    // The outcome alone settles neither text nor colour. A loss on time reads differently for CONE
    // and SLALOM, a crash in a CLASSIC career race keeps the win colour, and a multiplayer tie is
    // shown as a loss.
    const std::vector<Case> cases{
        {RaceType::CONE, GameMode::QUICK_PLAY, false, WinLoseEnum::LOSER, RaceFinishDetail::TimeIsUp, "RACE_FINISIHED",
         "TIME_IS_UP", true, "WithDetail"},
        {RaceType::SLALOM, GameMode::QUICK_PLAY, false, WinLoseEnum::LOSER, RaceFinishDetail::TimeIsUp, "RACE_FAILED",
         "TIME_IS_UP", true, "WithDetail"},
        {RaceType::CLASSIC, GameMode::CAREER, false, WinLoseEnum::LOSER, RaceFinishDetail::CarCrashed, "RACE_FINISIHED",
         "CAR_CRASHED", false, "WithDetail"},
        {RaceType::FREE, GameMode::QUICK_PLAY, false, WinLoseEnum::WINNER, RaceFinishDetail::NONE, "CONGRATULATIONS",
         "", false, "Single"},
        {RaceType::RACE, GameMode::MULTIPLAYER, true, WinLoseEnum::TIE, RaceFinishDetail::NONE, "YOU_LOSE", "", true,
         "Single"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + std::string(EnumName(c.raceType)));
        track.track.raceType = c.raceType;
        track.gameMode = c.mode;
        GameManager::Instance->isMultiplayer = c.isMultiplayer;
        // Hidden before every row, so Init has to show the banner itself. The banner is reused, so
        // a row without a reason also proves that the previous reason is cleared.
        object.SetActive(false);
        banner.Init(c.outcome, c.detail);
        // Gives the animator a frame to act on the trigger before its state is read.
        RunFrames(1);
        EXPECT_TRUE(object.IsActive());
        EXPECT_EQ(banner.racefinishText->text, Localized(c.key));
        EXPECT_EQ(banner.detailText->text, c.reasonKey.empty() ? "" : Localized(c.reasonKey));
        EXPECT_EQ(banner.racefinishText->color, c.isLoseColour ? banner.loseColor : banner.winColor);
        EXPECT_TRUE(animator.IsIn(c.entrance));
    }
}

TEST_F(FinishTest, TheLevelBarFillsWithinTheCarsLimitAndRollsIntoTheNextLevel) {
    const Car_SO& car = *GameManager::Instance->SelectedCar_SO();
    const ExperienceTable& levels = car.carXPAndLevelDict;
    const int firstCeiling = Tools::GetCeilXPofCurrentXP(0, levels);
    const int top = Tools::GetMaxCarXP(levels);
    // Ten points short of the first ceiling, so a gain of 25 crosses it and ends 15 into the next
    // level.
    car.SetCurrentTotalCarXP(firstCeiling - 10);

    SceneObject& object = CreateObject("Car Level");
    auto& bar = object.Add<GameOverLevelBar>();
    bar.slider = object.AddChild("Bar").Add<Slider>();
    bar.carLevelText = object.AddChild("Level").Add<Label>();
    bar.currentXPText = object.AddChild("XP").Add<Label>();
    bar.Init();
    EXPECT_EQ(bar.slider->MaxValue(), float(firstCeiling));
    EXPECT_EQ(bar.currentXPText->text, Strings::Score(firstCeiling - 10));

    // The gain is dropped, not cut down to what still fits, so the target does not move at all.
    bar.AddValue(top);  // past the car's limit: ignored whole
    EXPECT_EQ(bar.TargetValue(), firstCeiling - 10);
    bar.AddValue(25);
    RunFrames(1);
    EXPECT_TRUE(bar.IsAnimationRunning());
    RunFrames(40);
    EXPECT_FALSE(bar.IsAnimationRunning());
    EXPECT_EQ(bar.CurrentValue(), firstCeiling + 15);
    EXPECT_EQ(bar.slider->MinValue(), float(firstCeiling)) << "the bar shows the next level";
    // The text counts from the start of the level, not from zero: the total is firstCeiling + 15,
    // but 15 is shown.
    EXPECT_EQ(bar.currentXPText->text, "15");
    // The table is keyed by total XP, so the entry at the ceiling is the level just reached.
    EXPECT_THAT(bar.carLevelText->text, testing::HasSubstr(Strings::Score(levels.at(firstCeiling))));
}

TEST_F(FinishTest, EachLinePaysItsShareRoundedUpAndDoubledOnline) {
    GameOver& gameOver = CreateObject("Game Over Panel").Add<GameOver>();
    using Type = GameOver::ScoreType;
    struct Case {
        bool isMultiplayer;
        Type type;
        int score, money;
    };
    // Doubling comes before rounding: 2345 drift points fit a share of 5 percent, 117.25, paid as
    // 118; online that is 234.5, paid as 235 and not 2 × 118 = 236. A score of 0 pays 0, so
    // rounding up never creates money.
    for (const Case& c :
         {Case{false, Type::Drift, 2345, 118}, Case{true, Type::Drift, 2345, 235}, Case{false, Type::Edge, 7, 1},
          Case{false, Type::Time, 1520, 61}, Case{false, Type::NoCrash, 1500, 150}, Case{false, Type::Drift, 0, 0}}) {
        SCOPED_TRACE(c.score);
        GameManager::Instance->isMultiplayer = c.isMultiplayer;
        EXPECT_EQ(gameOver.ScoreToMoney(c.type, c.score), c.money);
    }
}

TEST_F(FinishTest, AFinishScoresTheTrackAndACleanRaceAndOnlyTheFirstEndCounts) {
    for (const bool crashes : {false, true}) {
        SCOPED_TRACE(crashes);
        GameOver& gameOver = CreateObject("Game Over Panel").Add<GameOver>();
        // Must come before the end of the race to cost the clean-race points; the same event after
        // it changes nothing.
        if (crashes) EventManager::CarCrashed();
        EventManager::GameOver(true, RaceFinishDetail::NONE);
        EventManager::CarCrashed();  // after the end: no matter
        EventManager::GameOver(false, RaceFinishDetail::TimeIsUp);
        const ScoreDetails& score = gameOver.GetScoreDetails();
        // Loops × length × 1000 × 0.7, cut to a whole number: one loop of length 2 gives 1400. It
        // is compared exactly, so a change to the order of the float operations could shift it by
        // one.
        const int finish = int(float(track.track.loopCount) * track.Length() * 1000 * 0.7f);
        EXPECT_TRUE(gameOver.IsGameFinishedSuccessfully());
        EXPECT_EQ(score.raceFinishScore, finish);
        EXPECT_EQ(score.noCrashScore, crashes ? 0 : 1500);
        // The -1 held for edge drift below is not part of this sum.
        EXPECT_EQ(score.totalScore, finish + score.noCrashScore);
        EXPECT_EQ(score.edgeDriftXp, -1);
        EXPECT_EQ(gameOver.RaceFinishScoreMoney(), finish);
        // The payout follows the track's type at the time of the call, so the same finished race
        // now pays double.
        track.track.raceType = RaceType::RACE;
        EXPECT_EQ(gameOver.RaceFinishScoreMoney(), 2 * finish);
        // Back to a type that pays single, which the second pass relies on.
        track.track.raceType = RaceType::CLASSIC;
        gameOver.object.Destroy();
        // Lets the destroyed panel go before the next pass raises its events, so that only the new
        // panel takes part.
        RunFrames(1);
    }
}

}  // namespace
}  // namespace polvera
