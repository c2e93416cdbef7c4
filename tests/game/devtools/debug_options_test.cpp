/*
 * Drives the debug options by name, as the panel does, and checks their effect on progress,
 * managers and a running race. Values go into the shared current options first, and pressing a
 * button then acts on them. Since the debug flag can change between two presses, tests set it
 * before booting when they need the panel, and switch it during play to show what a release build
 * refuses. The last fixture covers the separate debug components that are placed on scene objects.
 */
#include "game/devtools/debug_options.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/debug_components.h"
#include "game/devtools/debug_options_panel.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/tools.h"
#include "game/race/challenges/challange_manager.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "platform/backend/backend_client.h"
#include "platform/build.h"
#include "support/race_test.h"

namespace polvera {
namespace {

DebugOptions& Options() {
    return DebugOptions::Current();
}

// Looks the button up by name and calls its member function on the current options. The assertion
// leaves only this helper, so after an unknown name the test is marked as failed but carries on.
void Press(std::string_view button) {
    const DebugButton* found = DebugOptions::FindButton(button);
    ASSERT_NE(found, nullptr) << button;
    (Options().*found->press)();
}

class DebugOptionsTest : public RaceTest {
protected:
    void SetUp() override { Build::SetDebug(true); }
    // The flag has to be set before booting, because the debug canvas is missing when the game
    // boots as a release build.
    void BootDebugToMenu() {
        Build::SetDebug(true);
        BootToMenu();
    }
    // Each touch phase gets a frame of its own, so that the game sees a press and then a release.
    // One tap therefore takes two frames.
    void TapCorner(int times) {
        const Vec2 corner = FindObject("Debug Canvas/Debug Corner")->Get<RectTransform>().WorldRect().Center();
        for (int i = 0; i < times; ++i) {
            Input::Get().PushTouch(0, TouchPhase::Began, corner);
            RunFrames(1);
            Input::Get().PushTouch(0, TouchPhase::Ended, corner);
            RunFrames(1);
        }
    }
    // Looked up anew on each call, since a reference kept across Boot could point into the
    // progress of the earlier start. An index that is not there throws.
    static SeasonJson& Season(int index) {
        return GameProgress::Instance->allCareer_Data.seasonList.at(std::size_t(index));
    }
};

TEST_F(DebugOptionsTest, FieldsKeepToTheirRangesAndTellTheirListeners) {
    // An instance of its own, so the values set here do not reach the current options that the
    // panel and the buttons use.
    DebugOptions options;
    std::vector<std::string> told;
    struct Listener : Tracked {
    } listener;
    options.PropertyChanged.Add(&listener, [&](DebugOptions&, std::string_view name) { told.emplace_back(name); });
    const DebugField& xp = *DebugOptions::FindField("XP");
    // Values out of range are clamped and not refused, and the listener is still told: XP goes to
    // 50000 and then to 0, which makes two calls.
    options.Set(xp, 70000);
    EXPECT_EQ(options.XP, 50000);
    options.Set(xp, -5);
    EXPECT_EQ(options.XP, 0);
    options.Set(*DebugOptions::FindField("Score"), 90000);
    EXPECT_EQ(options.Score, 50000);
    options.Set(*DebugOptions::FindField("CurrentDay"), 3);
    options.Set(*DebugOptions::FindField("Amount"), -250);
    EXPECT_EQ(options.Amount, -250) << "a currency can be taken away";
    EXPECT_THAT(told, testing::ElementsAre("XP", "XP", "Amount")) << "Score and the daily goals' fields say nothing";

    // The panel's steps stop at the ends, however far they would go.
    DebugOptions::Current().Amount = std::numeric_limits<int>::max() - 10;
    DebugOptionsPanel::Step(*DebugOptions::FindField("Amount"), 1);
    EXPECT_EQ(DebugOptions::Current().Amount, std::numeric_limits<int>::max());
    DebugOptionsPanel::Step(*DebugOptions::FindField("Currency"), -1);
    EXPECT_EQ(DebugOptions::Current().Currency, int(CurrencyInGame::Money));
}

TEST_F(DebugOptionsTest, EveryFieldAndButtonHasACategoryThatThePanelShows) {
    // The panel groups its content by these categories, so a field or button whose category is not
    // listed would have no place to appear.
    const auto categories = DebugOptions::Categories();
    EXPECT_EQ(categories.back(), "") << "the general buttons come last";
    for (const DebugField& field : DebugOptions::Fields()) EXPECT_THAT(categories, testing::Contains(field.category));
    for (const DebugButton& button : DebugOptions::Buttons())
        EXPECT_THAT(categories, testing::Contains(button.category));
    // Adding or removing a button means changing this number too.
    EXPECT_EQ(DebugOptions::Buttons().size(), 17u);
}

TEST_F(DebugOptionsTest, SeasonStarsCountCupsAndStarsInChallengeOrder) {
    struct Case {
        int total;
        int unlockedSlots;
        int stars;
    };
    // The total counts slots, with three to a track: the cup first and then two stars. A total of
    // 10 fills 3 * 3 + 1 slots, and as cups do not count as stars, that makes 3 * 2 = 6.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{10, 10, 6}}) {
        SCOPED_TRACE(c.total);
        Boot();
        // Starts from a wrong count, so a total of 0 has to overwrite it and cannot pass by
        // leaving it alone.
        Season(0).starsEarnedOnThisSeason = 5;
        Options().SeasonIndex = 0;
        Options().TotalSeasonStars = c.total;
        Press("SetSeasonStars");
        int unlocked = 0;
        for (const CareerTrackJson& track : Season(0).trackList) {
            ASSERT_EQ(track.challanges.size(), 3u);
            unlocked += int(std::ranges::count(track.challanges, LockStatus::Unlocked));
        }
        EXPECT_EQ(unlocked, c.unlockedSlots);
        EXPECT_EQ(Season(0).starsEarnedOnThisSeason, c.stars);
        // Four tracks are touched for ten: three whole and the cup of the fourth.
        if (c.total == 10) {
            EXPECT_EQ(Season(0).trackList[3].challanges[0], LockStatus::Unlocked);
            EXPECT_EQ(Season(0).trackList[3].challanges[1], LockStatus::Locked);
        }
    }
}

TEST_F(DebugOptionsTest, ButtonsChangeTheProgressTheyName) {
    Boot();
    GameProgress& progress = *GameProgress::Instance;
    const int gold = progress.Balance(CurrencyInGame::Gold);
    Options().Currency = int(CurrencyInGame::Gold);
    // SetCurrency adds the amount to the balance, whereas SetTires and SetXPofACar below replace
    // the old value.
    Options().Amount = 70;
    Press("SetCurrency");
    EXPECT_EQ(progress.Balance(CurrencyInGame::Gold), gold + 70);

    Options().TireAmount = 3;
    Press("SetTires");
    EXPECT_EQ(progress.Balance(CurrencyInGame::Tire), 3);

    const Car_SO& car = GameManager::Instance->CurrentCar_SO();
    Options().XP = 1200;
    Press("SetXPofACar");
    EXPECT_EQ(car.CurrentTotalCarXP(), 1200);

    // Locked first, so that Claimed can only come from the button. Both the day and the goal count
    // from 0.
    progress.allData.dailyGoalLists.at(2).dailyGoalsJsons.at(4).status = LockStatus::Locked;
    Options().CurrentDay = 2;
    Options().DailyGoalIndex = 4;
    Options().Status = int(LockStatus::Claimed);
    Press("SetDailyGoalsStatus");
    EXPECT_EQ(progress.allData.dailyGoalLists[2].dailyGoalsJsons[4].status, LockStatus::Claimed);

    // Saved where it says so: a fresh start keeps the balance.
    Boot();
    EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Gold), gold + 70);
}

TEST_F(DebugOptionsTest, TheGeneralButtonsReachTheirManagers) {
    BootDebugToMenu();
    Press("MuteAllSounds");
    EXPECT_EQ(AudioListener::Volume(), 0);
    Press("UnmuteAllSounds");
    EXPECT_EQ(AudioListener::Volume(), 1);
    const int wins = EventRewardManager::Instance->CurrentWinAmount();
    Press("GiveMultiplayerWinOnMenuForReward");
    EXPECT_EQ(EventRewardManager::Instance->CurrentWinAmount(), wins + 1);

    // The score can only be sent once the login is done, and that finishes while frames run.
    RunUntil([] { return BackendClient::Get().IsLoggedIn(); }, 3);
    Options().Score = 4321;
    Press("SendToLeaderboard");
    // Stays empty until the answer arrives, which keeps an outstanding reply apart from a
    // leaderboard without entries.
    std::optional<std::vector<LeaderboardEntry>> board;
    RunFrames(2);
    BackendClient::Get().GetLeaderboardAroundPlayer("Best Score Totals", 1, [&](const auto& answer) {
        if (answer.Ok()) board = *answer.value;
    });
    ASSERT_TRUE(RunUntil([&] { return board.has_value(); }, 2));
    ASSERT_EQ(board->size(), 1u);
    EXPECT_EQ(board->front().value, 4321);
    // These have nothing to check from the menu beyond coming back without an exception.
    for (const char* quiet : {"ShowTestAd", "WriteRemoteConfigData", "ActivateBundleFirstPromo", "ColorGradingDebug"})
        EXPECT_NO_THROW(Press(quiet)) << quiet;
}

// The button switches between 1 and 0.5. A speed that something else has set, such as 0.25, is
// left as it is, so pressing it cannot undo that setting.
TEST_F(DebugOptionsTest, SlowTimeHalvesAndRestoresOnlyTheNormalSpeeds) {
    Boot();
    GameManager& manager = *GameManager::Instance;
    Press("SlowTime");
    EXPECT_EQ(manager.PlayingTimeScale(), 0.5f);
    Press("SlowTime");
    EXPECT_EQ(manager.PlayingTimeScale(), 1);
    manager.SetPlayingTimeScale(0.25f);
    Press("SlowTime");
    EXPECT_EQ(manager.PlayingTimeScale(), 0.25f);
}

TEST_F(DebugOptionsTest, IndexesThatAreNotThereAndRaceButtonsInTheMenuDoNothing) {
    BootDebugToMenu();
    int gameOvers = 0;
    struct Listener : Tracked {
    } listener;
    EventManager::OnGameOver.Add(&listener, [&] { ++gameOvers; });
    // 400 lies beyond the end of each list. Three of the buttons meet a bad index, and the other
    // three look for a race that is not running.
    Options().SeasonIndex = 400;
    Options().CurrentDay = 400;
    Options().DailyGoalIndex = 400;
    GameManager::Instance->currentCarIndex = 400;
    for (const char* button : {"SetSeasonStars", "SetDailyGoalsStatus", "SetXPofACar", "AddSecondsToTimer",
                               "FinishAllChallengesOnThisTrack", "GameOver"}) {
        SCOPED_TRACE(button);
        EXPECT_NO_THROW(Press(button));
    }
    // Put back before frames run, since the menu may look up the current car. The two frames give
    // a late game over or scene change the chance to show itself.
    GameManager::Instance->currentCarIndex = 0;
    RunFrames(2);
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(DebugOptionsTest, InARaceTheTimerAndGameOverAnswerAndAReleaseBuildEndsNothing) {
    Build::SetDebug(true);
    StartRace();
    Timer_Base& timer = *FindObject("Canvas 2D/Main Panel")->Get<RaceTypeManager>().Timer();
    const float before = timer.currentTime;
    Options().SecondsToAdd = 120;
    Press("AddSecondsToTimer");
    EXPECT_FLOAT_EQ(timer.currentTime, before + 120);

    int gameOvers = 0;
    EventManager::OnGameOver.Add(this, [&] { ++gameOvers; });
    // The flag is read at the moment of the press, so the same running race ignores GameOver as a
    // release build and obeys it once the flag is back.
    Build::SetDebug(false);
    Press("GameOver");
    EXPECT_EQ(gameOvers, 0);
    Build::SetDebug(true);
    Press("GameOver");
    EXPECT_EQ(gameOvers, 1);

    ColorGrading& grading = Camera::Main()->object.Get<ColorGrading>();
    // The button toggles, so the test compares with the earlier state and does not rely on how the
    // scene starts.
    const bool wasOn = grading.IsEnabled();
    Press("ColorGradingDebug");
    EXPECT_NE(grading.IsEnabled(), wasOn);
}

TEST_F(DebugOptionsTest, ChallengesAlreadyWonLeaveFewerToFinish) {
    Build::SetDebug(true);
    BootToMenu();
    Track_Career_SO& track = Database::Instance->allCareerSeasons[0].careerTracks[0];
    // Won before the level loads, because the manager takes on just the challenges still open: two
    // of the three.
    track.SetStatusOfChallange(0, LockStatus::Unlocked);
    // Added before LoadLevel, so that the event cannot be missed. Other cars may load as well,
    // hence the check of the tag.
    EventManager::OnCarLoaded.Add(this, [this](VehicleController& loaded) {
        if (loaded.object.tag == "Player") car = loaded;
    });
    GameManager::Instance->selectedTrack_SO = &track;
    GameManager::Instance->LoadLevel(0);
    ASSERT_TRUE(RunUntil([this] { return bool(car); }, 30));
    auto& manager = FindObject("Challange Manager")->Get<ChallangeManager>();
    ASSERT_TRUE(RunUntil([&] { return manager.IsEnabled(); }, 30));
    ASSERT_EQ(manager.Challanges().size(), 2u);
    // The manager's two entries stand for challenges 1 and 2 of the track. Using a position in its
    // list as the track's number would mark 0 and 1 and run past the open ones.
    EXPECT_NO_THROW(Press("FinishAllChallengesOnThisTrack"));
    EXPECT_EQ(manager.ChallangesCompleted(), 2);
    EXPECT_EQ(track.GetStatusOfChallange(1), LockStatus::UnlockedAndNotSeen);
    EXPECT_EQ(track.GetStatusOfChallange(2), LockStatus::UnlockedAndNotSeen);
}

TEST_F(DebugOptionsTest, TheCornerAndF1OpenThePanelOnlyInADebugBuild) {
    BootDebugToMenu();
    auto& panel = FindObject("Debug Canvas")->Get<DebugOptionsPanel>();
    // The pause of 1.2 seconds makes the first two taps too old. The next two count afresh, and
    // the single tap after them is the third within a second.
    TapCorner(2);
    RunFor(1.2);
    TapCorner(2);
    EXPECT_FALSE(panel.IsOpen()) << "two taps, a pause and two more are not three in a second";
    TapCorner(1);
    EXPECT_TRUE(panel.IsOpen());
    // F1 toggles, so it closes the panel that the corner opened. The release needs its own frame
    // before the key can be pressed again.
    Input::Get().PushKey(Key::F1, true);
    RunFrames(1);
    Input::Get().PushKey(Key::F1, false);
    RunFrames(1);
    EXPECT_FALSE(panel.IsOpen());

    Build::SetDebug(false);
    Input::Get().PushKey(Key::F1, true);
    RunFrames(1);
    EXPECT_FALSE(panel.IsOpen()) << "a release build answers no key";
    EXPECT_NO_THROW(Press("GameOver"));
}

TEST_F(DebugOptionsTest, AReleaseBuildHasNoPanelAndNoTestScenes) {
    Build::SetDebug(false);
    BootToMenu();
    EXPECT_EQ(FindObject("Debug Canvas"), nullptr);
    // The scene name is refused with one error, and nothing of the scene is built.
    Scenes::Load("Consent Test");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("only a debug build")));
    EXPECT_EQ(FindObject("Window"), nullptr);
}

}  // namespace
}  // namespace polvera

namespace polvera {
namespace {

using DebugSetters = GameTest;

TEST_F(DebugSetters, ExperienceStaysWithinTheCarsLevelsAndTunesStayOpen) {
    Boot();
    const Car_SO& car = GameManager::Instance->CurrentCar_SO();
    // One point below the last level's threshold, the same limit that normal play keeps to.
    const int most = Tools::GetMaxCarXP(car.carXPAndLevelDict);
    auto& setter = CreateObject("Setter").Add<SetXPAndSelectedTune>();
    setter.XP = most + 5000;
    setter.SetXP();
    EXPECT_EQ(car.CurrentTotalCarXP(), most);
    for (const auto& [type, tune] : car.tuneLists) EXPECT_NE(tune.Status(), LockStatus::Locked) << EnumName(type);
    // Far below zero, so the total has to stop at 0. Tunes opened by the first call stay open
    // although the car is back at its first level.
    setter.XP = -3 * most;
    setter.SetXP();
    EXPECT_EQ(car.CurrentTotalCarXP(), 0);
    for (const auto& [type, tune] : car.tuneLists) EXPECT_NE(tune.Status(), LockStatus::Locked) << EnumName(type);
    // The largest int would overflow if anything were added to it before clamping.
    setter.XP = std::numeric_limits<int>::max();
    setter.SetXP();
    EXPECT_EQ(car.CurrentTotalCarXP(), most);

    Boot();
    EXPECT_EQ(GameManager::Instance->CurrentCar_SO().CurrentTotalCarXP(), most) << "saved";
}

TEST_F(DebugSetters, DebugItemsAndTheTyreSetterBelongToDebugBuilds) {
    Boot();
    int sliderUpdates = 0;
    struct Listener : Tracked {
    } listener;
    EventManager::OnUpdateTireSliders.Add(&listener, [&] { ++sliderUpdates; });
    // The release pass comes first, while the balance is still the 10 tyres the game starts with.
    // It asks for 3 and must leave that 10 alone; the debug pass then sets 7.
    for (const bool isDebug : {false, true}) {
        SCOPED_TRACE(isDebug);
        sliderUpdates = 0;
        Build::SetDebug(isDebug);
        SceneObject& items = CreateObject("Debug Items");
        items.Add<DebugItems>();
        auto& setter = items.AddChild("Tyres").Add<TireHealthSetter>();
        setter.tireAmount = isDebug ? 7 : 3;
        // The items switch themselves off during a frame, so the check has to wait for one.
        RunFrames(1);
        EXPECT_EQ(items.IsActive(), isDebug);
        // Called directly, which works on an inactive object too, so the setter has to check the
        // build itself. A refused call also sends no slider update.
        setter.SetAndSaveTireAmount();
        EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Tire), isDebug ? 7 : 10);
        EXPECT_EQ(sliderUpdates, isDebug ? 1 : 0);
    }
}

}  // namespace
}  // namespace polvera
