/*
 * Checks the daily track button: which track it offers, when it opens and what makes it close
 * again. DailyTrackTimer counts down eight hours, then opens the button and stores the index of
 * today's track in GameManager, where the shortcut and the race result look it up.
 * ResetDailyTrackTimer starts the countdown again, but only after a quick play race on that track.
 * The tests move the clock while the game is paused, as if it were in the background.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/economy/daily_track/daily_track_buttons.h"
#include "game/economy/daily_track/daily_track_timer.h"
#include "game/foundation/data/database.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/quick_play.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace polvera {
namespace {

// Starts each test on the home screen with the countdown running and the button closed.
class DailyTrackTest : public GameTest {
protected:
    void SetUp() override {
        BootToMenu();
        // A fresh install's calendar opens by itself after a second: home again.
        RunFor(1.5);
        AllObjects().GetInChildren<StateMachine_MainMenu>().HomeButton_Action();
        RunFor(1);
    }

    static DailyTrackTimer& Timer() { return AllObjects().GetInChildren<DailyTrackTimer>(); }
    // The button counts as open when it can be pressed. The look of it, such as its alpha and
    // badge, is checked separately.
    static bool IsOpen() { return Timer().object.Get<Button>().interactable; }
    void PassInBackground(double seconds) {
        application->SetPaused(true);
        Platform::Get().PassTime(seconds);
        application->SetPaused(false);
        // The timer notices the passed time in a frame after the resume, so the checks must not
        // come before these.
        RunFrames(2);
    }
};

TEST_F(DailyTrackTest, TheDayOfTheMonthPicksAClassicTrackInListOrder) {
    // Ten classic tracks among others: the 5th gives the seventh of them, the 31st the fifth.
    std::vector<Track_SO> tracks = Database::Instance->allTracks;
    ASSERT_GE(tracks.size(), 14u);
    std::vector<std::size_t> classic;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Leaves out every third track, so the classic ones sit at indices 0, 2, 3, 5, 6, 8, 9,
        // 11, 12 and 14. The position among them then differs from the index in the list.
        const bool isClassic = i % 3 != 1 && classic.size() < 10;
        tracks[i].track.raceType = isClassic ? RaceType::CLASSIC : RaceType::SLALOM;
        if (isClassic) classic.push_back(i);
    }
    ASSERT_EQ(classic.size(), 10u);
    // The result is an index into the full list: classic[6] is 9 and classic[4] is 6. Returning
    // the position among the classic tracks would fail here.
    EXPECT_EQ(DailyTrackTimer::DailyTrackIndexOn(tracks, 5), int(classic[6]));
    EXPECT_EQ(DailyTrackTimer::DailyTrackIndexOn(tracks, 31), int(classic[4]));

    for (Track_SO& track : tracks) track.track.raceType = RaceType::CONE;
    // With no classic track there is nothing to pick, and the result is -1, the value that also
    // stands for no daily track yet.
    EXPECT_EQ(DailyTrackTimer::DailyTrackIndexOn(tracks, 5), -1);
}

TEST_F(DailyTrackTest, AFreshInstallWaitsEightHoursAndThenOpensOnTodaysTrack) {
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(Timer().object.Get<CanvasGroup>().alpha, DailyTrackTimer::kLockedAlpha);
    EXPECT_EQ(GameManager::Instance->dailyTrackIndex, -1);
    EXPECT_TRUE(Timer().timerPanel->IsActiveSelf());
    // Some time has passed since the start, so a little less than eight hours is left and the hour
    // reads 7.
    EXPECT_EQ(Timer().counterText->text.substr(0, 2), "7:");

    // Eight hours are 28800 seconds. This stops short of them, and the next 801 seconds bring the
    // total to 28801.
    PassInBackground(28000);
    EXPECT_FALSE(IsOpen());
    PassInBackground(801);
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(Timer().object.Get<CanvasGroup>().alpha, 1);
    EXPECT_FALSE(Timer().timerPanel->IsActiveSelf());
    EXPECT_TRUE(Timer().badge->IsActiveSelf());
    // The 15th of the month.
    EXPECT_EQ(GameManager::Instance->dailyTrackIndex,
              DailyTrackTimer::DailyTrackIndexOn(Database::Instance->allTracks, 15));
}

TEST_F(DailyTrackTest, OnlyAQuickPlayRaceOnTodaysTrackStartsTheCountdownAgain) {
    PassInBackground(28801);
    const int daily = GameManager::Instance->dailyTrackIndex;
    ASSERT_GE(daily, 0);
    // Zero or less means that the countdown has run out and was not started again.
    const auto remaining = [] { return Timer().UnbiasedRemaining().TotalSeconds(); };
    // A copy, so that its game mode can be changed without touching the database.
    Track_SO track = Database::Instance->allTracks.at(std::size_t(daily));
    GameManager::Instance->selectedTrack_SO = &track;

    // The right track in the wrong mode must leave the countdown alone.
    for (const GameMode mode : {GameMode::CAREER, GameMode::MULTIPLAYER}) {
        track.gameMode = mode;
        GameManager::Instance->ResetDailyTrackTimer();
        EXPECT_LE(remaining(), 0) << EnumName(mode);
    }
    // Any track but today's will do: index 1 if today's is index 0, otherwise index 0.
    Track_SO other = Database::Instance->allTracks.at(std::size_t(daily == 0 ? 1 : 0));
    GameManager::Instance->selectedTrack_SO = &other;
    GameManager::Instance->ResetDailyTrackTimer();
    EXPECT_LE(remaining(), 0) << "another track";

    GameManager::Instance->selectedTrack_SO = &track;
    track.gameMode = GameMode::QUICK_PLAY;
    GameManager::Instance->ResetDailyTrackTimer();
    // A full eight hours again, with a second of tolerance for the clock.
    EXPECT_NEAR(remaining(), 28800, 1);
    EXPECT_TRUE(Timer().timerPanel->IsActiveSelf());
    EXPECT_FALSE(Timer().isTimeUp);
    // The pointer refers to a local of this test, so it is cleared before that local goes out of
    // scope.
    GameManager::Instance->selectedTrack_SO = nullptr;
}

TEST_F(DailyTrackTest, ThePlayMenusMarkerShowsOnlyWhileTheButtonIsOpen) {
    auto& menu = AllObjects().GetInChildren<StateMachine_MainMenu>();
    // The marker lies in the play menu, which is not active on the home screen, so inactive
    // objects have to be searched too.
    auto& marker = AllObjects().GetInChildren<DailyTrackMainMenuButton>(Inactive::Include);
    // Enters the play menu anew at each call, so the marker is read after the menu has had the
    // chance to refresh it, and then returns home for the next call.
    const auto markerOnPlayMenu = [&] {
        menu.Play_Panel_Action();
        RunFrames(2);
        const bool shown = marker.availableImage->IsActiveSelf();
        menu.HomeButton_Action();
        RunFrames(2);
        return shown;
    };
    // Before the timer has stored its end, too.
    EXPECT_FALSE(markerOnPlayMenu());
    PassInBackground(28801);
    EXPECT_TRUE(markerOnPlayMenu());
}

TEST_F(DailyTrackTest, TheShortcutShowsTheDetailOfTodaysTrackInPlaceOfTheList) {
    auto& menu = AllObjects().GetInChildren<StateMachine_MainMenu>();
    // The test attaches a shortcut of its own to the menu, so it does not depend on where the game
    // places one.
    auto& shortcut = menu.object.AddChild("Shortcut").Add<DailyTrackButton>();
    shortcut.OpenTrackPanel();  // no daily track yet: nothing happens
    SceneObject& detail = menu.PanelOf(MainMenuStates::Track_Select).GetPanelGameObject();
    EXPECT_FALSE(detail.IsActiveSelf());

    PassInBackground(28801);
    // Read after the wait, because the index is set only when the button opens.
    const int daily = GameManager::Instance->dailyTrackIndex;
    shortcut.OpenTrackPanel();
    EXPECT_TRUE(detail.IsActiveSelf());
    // The detail must stand alone, without the track list open behind it.
    EXPECT_FALSE(menu.PanelOf(MainMenuStates::TrackList).GetPanelGameObject().IsActiveSelf());
    const auto& selector = detail.GetInChildren<TrackSelector>(Inactive::Include);
    // Compared by Id, so the check holds whether the selector keeps a pointer into the database or
    // a copy.
    EXPECT_EQ(selector.trackSO->Id(), Database::Instance->allTracks.at(std::size_t(daily)).Id());
    EXPECT_TRUE(selector.dailyTrackPanel->IsActiveSelf());
}

}  // namespace
}  // namespace polvera
