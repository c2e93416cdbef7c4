/*
 * Drives the career's menu screens and the next-race button in the running game, and compares what
 * the player sees with the progress and the save. The menu tests set stars or statuses straight in
 * the progress, have the lists built or filled again, then read tiles, statuses and saved records.
 * The accessors look everything up on each call, because a menu load replaces the objects that
 * they return. The next-race tests need no menu: they prepare GameManager with a raced track and a
 * car, and build a lone button on top of that.
 */
#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/career/career_back_buttons.h"
#include "game/garage/career/career_seasons_list_manager.h"
#include "game/garage/career/next_track.h"
#include "game/garage/career/season_track_list.h"
#include "game/garage/career/track_reward_ui.h"
#include "game/garage/career/track_selector_career.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The career's screens and the next-race button, on the real seasons.
class Career : public FlowTest {
protected:
    StateMachine_MainMenu& Menu() { return Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>(); }
    SceneObject& Panel(MainMenuStates state) { return Menu().PanelOf(state).GetPanelGameObject(); }
    // Inactive children are searched too, so this works while the season panel is hidden. An index
    // past the last tile throws from at().
    SeasonButtonManager& SeasonTile(int season) {
        return *Panel(MainMenuStates::SelectSeason)
                    .GetInChildren<CareerSeasonsListManager>(Inactive::Include)
                    .Buttons()
                    .at(std::size_t(season));
    }
    SeasonTrackListManager& TrackList() {
        return Panel(MainMenuStates::SelectSeasonTrack).GetInChildren<SeasonTrackListManager>(Inactive::Include);
    }

    static std::vector<Career_Season_SO>& Seasons() { return Database::Instance->allCareerSeasons; }
    static Track_Career_SO& TrackAt(int season, int track) {
        return Seasons().at(std::size_t(season)).careerTracks.at(std::size_t(track));
    }
    // The player's record of a season, as opposed to its description in Seasons(). A value written
    // here reaches the screen only when a list is built or initialised again, so the tests write
    // first and open the list afterwards.
    static SeasonJson& SeasonRecord(int season) {
        return GameProgress::Instance->allCareer_Data.seasonList.at(std::size_t(season));
    }
    /// As if earned in that season.
    static void SetStars(int season, int stars) { SeasonRecord(season).starsEarnedOnThisSeason = stars; }
    static int Balance(CurrencyInGame currency) { return GameProgress::Instance->Balance(currency); }

    /// The season list as the player opens it, built anew as with every menu load.
    void OpenSeasonList() {
        // A failed assertion in here returns from this helper only, and the calling test carries
        // on. The frames after the action let the list set itself up before its tiles are read.
        Game().LoadMainMenu();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        Menu().SelectSeason_Action();
        RunFrames(2);
    }
};

/// The first car of the roster in that class.
int CarOfClass(CarClass carClass) {
    const auto& cars = Database::Instance->allCars;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i].carProperties.carClass == carClass) return int(i);
    }
    // When no car has the class the result is 0 as well, the same as for a match on the first car.
    return 0;
}

/// A next-race button on its own, after a race on that track with that car.
struct NextButton {
    // The order matters: track and car are chosen first, then both labels are put in place, and
    // GetNextTrack runs last, since its outcome depends on the former and is shown in the latter.
    // The message is hidden beforehand, so that finding it active afterwards means that a refusal
    // was shown.
    explicit NextButton(const Track_Career_SO& raced, int carIndex) : object(CreateObject("Next")) {
        // selectedTrack_SO points to a non-const track, hence the cast. The tests pass tracks out
        // of the database's own mutable list, so the object behind the reference is not const
        // itself.
        GameManager::Instance->selectedTrack_SO = const_cast<Track_Career_SO*>(&raced);
        GameManager::Instance->currentCarIndex = carIndex;
        GameManager::Instance->SetSelectedCarSo(carIndex);
        button = object->Add<NextTrack>();
        button->txt = object->AddChild("Text").Add<Label>();
        button->slidingText = object->AddChild("Message").Add<Label>();
        button->slidingText->object.SetActive(false);
        button->GetNextTrack();
    }
    /// The race it loads takes the button away with the menu.
    ~NextButton() {
        if (object) object->Destroy();
    }

    /// The sliding message, or empty when it is not shown.
    std::string Refusal() const {
        return button->slidingText->object.IsActiveSelf() ? button->slidingText->text : std::string();
    }

    Ref<SceneObject> object;
    Ref<NextTrack> button;
};

// Indices of the track just raced and of the one expected to follow it. The same pair twice stands
// for the end of the career.
struct NextCase {
    int season, track;
    int nextSeason, nextTrack;
};

TEST_F(Career, TheNextTrackFollowsOnThroughTheSeasonsAndOnlyTheEndOfTheCareerIsRefused) {
    const int last = int(Seasons().size()) - 1;
    const int lastOfFirst = int(Seasons()[0].careerTracks.size()) - 1;
    const int lastOfLast = int(Seasons()[std::size_t(last)].careerTracks.size()) - 1;
    // With fewer than two tracks in the first season or fewer than two seasons, the cases below
    // would not cover both a step within a season and a step into the next.
    ASSERT_GE(lastOfFirst, 1);
    ASSERT_GE(last, 1);
    // One step inside a season, the step from a season's last track to the first of the next, one
    // step inside the last season, and the end. If the last season has a single track, lastOfLast
    // is 0, min(1, 0) gives 0 and the third case becomes the same as the fourth.
    const NextCase cases[] = {{0, 0, 0, 1},
                              {0, lastOfFirst, 1, 0},
                              {last, 0, last, std::min(1, lastOfLast)},
                              {last, lastOfLast, last, lastOfLast}};
    for (const auto& [season, track, nextSeason, nextTrack] : cases) {
        SCOPED_TRACE(testing::Message() << "season " << season << ", track " << track);
        const Track_Career_SO& next = TrackAt(nextSeason, nextTrack);
        SetStars(0, 10000);  // stars are no obstacle here
        // The car is of the class that the next track asks for, so the class cannot cause a
        // refusal here either.
        const NextButton next_(TrackAt(season, track), CarOfClass(next.CarClassNeeded()));
        EXPECT_EQ(next_.button->next_track_Career_SO, &next);
        // Compares addresses, not contents: at the end of the career the button is expected to
        // keep pointing to the track just raced instead of to null.
        const bool isEnd = &next == &TrackAt(season, track);
        EXPECT_EQ(next_.button->IsQualifiedForTheNextTrack(), !isEnd);
        EXPECT_EQ(next_.Refusal(), isEnd ? Localized("SEASON_COMPLETE") : "");
        EXPECT_EQ(next_.button->txt->text, isEnd ? "" : Localized("NEXT_RACE"));
    }
}

// The rows take the obstacles away one after another while the later ones remain, so each message
// shows which check comes first. A wrong class without tyres or stars reports the class, the right
// class without tyres or stars reports the tyres, and only with tyres in hand are the missing
// stars counted.
TEST_F(Career, TheNextRaceIsRefusedForTheWrongClassTooFewTyresOrTooFewStarsInThatOrder) {
    const Track_Career_SO& raced = TrackAt(0, int(Seasons()[0].careerTracks.size()) - 1);
    const Track_Career_SO& next = TrackAt(1, 0);
    // The next season is still shut, and asks more stars than its first track.
    const int needed = std::max(next.GetStarsToUnlock(), Seasons()[1].GetStarsToUnlockThisSeason());
    // The higher of the two gates counts. If the track asked for 10 stars and its season for 12,
    // needed would be 12: 11 stars would put "1" in the message and no stars "12". At zero there
    // would be no refusal for stars to test.
    ASSERT_GT(needed, 0);
    const CarClass otherClass = next.CarClassNeeded() == CarClass::A ? CarClass::B : CarClass::A;
    struct Case {
        CarClass carClass;
        int tyres, stars;
        std::string refusal;
    };
    const Case cases[] = {
        {otherClass, 0, 0, Localized("NEXT_RACE_CLASS_WARNING", EnumName(next.CarClassNeeded()))},
        {next.CarClassNeeded(), 0, 0, Localized("OUT_OF_TIRES")},
        {next.CarClassNeeded(), 5, needed - 1, Localized("XX_STARS_NEEDED", "1")},
        {next.CarClassNeeded(), 5, 0, Localized("XX_STARS_NEEDED", std::to_string(needed))},
        {next.CarClassNeeded(), 5, needed, ""},
    };
    for (const auto& [carClass, tyres, stars, refusal] : cases) {
        SCOPED_TRACE(refusal);
        GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Tire] = tyres;
        SetStars(0, stars);
        // Made only after tyres and stars are set, because the constructor already runs the checks
        // whose outcome is read below. It goes away at the end of each pass, so the next row
        // starts with a new button.
        const NextButton button(raced, CarOfClass(carClass));
        EXPECT_EQ(button.button->IsQualifiedForTheNextTrack(), refusal.empty());
        EXPECT_EQ(button.Refusal(), refusal);
    }
}

TEST_F(Career, PressingTheNextRaceSpendsItsTyresOnceAndLoadsItWithTheSameCar) {
    const Track_Career_SO& next = TrackAt(0, 1);
    // An empty scene under the track's scene name lets the load arrive without a race being built.
    Scenes::Register(next.SceneName(), {.build = [](SceneBuilder&) {}});
    const int car = CarOfClass(next.CarClassNeeded());
    GameProgress::Instance->allData.cars.at(std::size_t(car)).idAndStatusJson.status = LockStatus::Purchased;
    SetStars(0, next.GetStarsToUnlock());
    // Read before the press. With 20 tyres and a race that takes 3, the balance must be 17
    // afterwards; a second charge on the way into the race would leave 14.
    const int tyres = Balance(CurrencyInGame::Tire);
    const NextButton button(TrackAt(0, 0), car);
    ASSERT_TRUE(button.button->IsQualifiedForTheNextTrack());
    button.button->OnClick();
    AwaitArrival();
    EXPECT_EQ(Game().selectedTrack_SO, &next);
    EXPECT_EQ(Balance(CurrencyInGame::Tire), tyres - next.TiresNeededForTrack());
    // The save names track and car by id, while car is an index into the roster, hence GetCarID.
    EXPECT_EQ(SaveManager::GetAllJson()->selectedTrackID, next.Id());
    EXPECT_EQ(SaveManager::GetAllJson()->selectedCarID, GameProgress::GetCarID(car));
}

TEST_F(Career, ASeasonOpensAtItsStarsAndNotOneBelow) {
    const int needed = Seasons()[1].GetStarsToUnlockThisSeason();
    ASSERT_GT(needed, 0);
    // Stars earned in the first season count towards the gate of the second. If that gate stood at
    // 20, 19 stars must show "19/20" on a tile that cannot be pressed, and 20 must open it.
    SetStars(0, needed - 1);
    OpenSeasonList();
    EXPECT_EQ(SeasonTile(1).lockStarText->text, std::to_string(needed - 1) + "/" + std::to_string(needed));
    EXPECT_FALSE(SeasonTile(1).button->interactable);
    EXPECT_EQ(Seasons()[1].GetStatus(), LockStatus::Locked);
    EXPECT_FALSE(SeasonTile(1).DontSkipSeason());

    // Opening the list is what turns the status to Unlocked. DontSkipSeason is true for this
    // showing only, as the next build finds the season open already.
    SetStars(0, needed);
    OpenSeasonList();
    EXPECT_EQ(Seasons()[1].GetStatus(), LockStatus::Unlocked);
    EXPECT_TRUE(SeasonTile(1).DontSkipSeason());
    EXPECT_TRUE(SeasonTile(1).button->interactable);
    // An open tile counts the season's own stars out of its maximum, no longer those towards the
    // gate, and none has been earned in this season yet.
    EXPECT_EQ(SeasonTile(1).seasonProgressStarText->text,
              "0/" + std::to_string(Seasons()[1].GetTotalStarsMaxAvailableOnThisSeason()));
    // The lock takes a while to open on screen, so its panel is looked at only after 1.5 seconds,
    // although the button can be pressed before that.
    RunFor(1.5);
    EXPECT_FALSE(SeasonTile(1).lockPanel->IsActiveSelf()) << "the lock has opened";

    OpenSeasonList();
    EXPECT_FALSE(SeasonTile(1).DontSkipSeason()) << "the news is told once";
}

TEST_F(Career, ASeasonsPrizeIsPaidOnceAndKeptThoughThePlayerLeavesAtOnceOrTheGameRestarts) {
    const CurrencyInGame currency = Seasons()[0].seasonCompleteReward.GetCurrency();
    // The balance before the prize is the fixed point of the test. With 100 before and a prize of
    // 50, each later look must find 150, and a second payment would show as 200.
    const int amount = Seasons()[0].seasonCompleteReward.amount, before = Balance(currency);
    std::vector<PopUpType> asked;
    EventManager::OnShowPopUp.Add(this, [&](PopUpType type, const PopUpArguments&) { asked.push_back(type); });
    SetStars(0, Seasons()[0].GetTotalStarsMaxAvailableOnThisSeason());
    OpenSeasonList();
    EXPECT_EQ(Balance(currency), before + amount) << "paid as the tile is built";
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(currency), before + amount);
    // Claimed is stored along with the payment and not when the prize is shown, so a later build
    // of the list or a restart finds the prize already taken.
    EXPECT_EQ(SaveManager::GetAllCareerDataJson()->seasonList[0].status, LockStatus::Claimed);
    EXPECT_TRUE(SeasonTile(0).DontSkipSeason());
    Menu().BackFromGameTypes();  // before the completion has been shown
    RunFor(2);
    EXPECT_TRUE(asked.empty()) << "a hidden tile shows nothing";

    OpenSeasonList();
    RunFor(2);
    BootToMenu();
    // The restart has brought up the menu already, so the list is opened directly; OpenSeasonList
    // would load the menu once more.
    Menu().SelectSeason_Action();
    RunFor(2);
    EXPECT_EQ(Balance(currency), before + amount);
    EXPECT_EQ(Seasons()[0].GetStatus(), LockStatus::Claimed);
    EXPECT_FALSE(SeasonTile(0).DontSkipSeason());
    EXPECT_EQ(SeasonTile(0).priceHeaderText->text, Localized("SEASON_COMPLETE"));
    // The missed pop-up is not made up for later, since the season counts as claimed each time the
    // list is built again.
    EXPECT_TRUE(asked.empty());
}

TEST_F(Career, TheCompletionThatThePlayerSeesShowsThePrize) {
    std::vector<PopUpType> asked;
    EventManager::OnShowPopUp.Add(this, [&](PopUpType type, const PopUpArguments&) { asked.push_back(type); });
    SetStars(0, Seasons()[0].GetTotalStarsMaxAvailableOnThisSeason());
    OpenSeasonList();
    RunFor(2);
    // Comparing the whole vector checks the number as well as the kind: exactly one pop-up in the
    // two seconds that the list is open.
    EXPECT_EQ(asked, std::vector{PopUpType::RewardClaim});
    EXPECT_TRUE(SeasonTile(0).seasonCompleteStarImage->object.IsActiveSelf());
}

TEST_F(Career, ATrackOpensAtItsStarsAndIsSavedAtOnce) {
    const Track_Career_SO& track = TrackAt(0, 1);
    const int needed = track.GetStarsToUnlock();
    ASSERT_GT(needed, 0);
    SetStars(0, needed - 1);
    OpenSeasonList();
    SeasonTile(0).OpenTrackListPanel();
    EXPECT_EQ(Menu().currentState, MainMenuStates::SelectSeasonTrack);
    // This reference is read again after Init below, so the test relies on the list refilling its
    // buttons and not replacing them.
    const SeasonTrackButton& tile = *TrackList().buttons.at(1);
    EXPECT_EQ(tile.neededStarsText->text, std::to_string(needed - 1) + "/" + std::to_string(needed));
    EXPECT_FALSE(tile.button->interactable);
    EXPECT_EQ(track.GetStatus(), LockStatus::Locked);

    SetStars(0, needed);
    // Fills the list again for the same season without a menu load. No frame runs before the
    // checks, so the track must open and reach the save within this very call.
    TrackList().Init(0);
    EXPECT_EQ(track.GetStatus(), LockStatus::Unlocked);
    EXPECT_TRUE(tile.button->interactable);
    EXPECT_EQ(SaveManager::GetAllCareerDataJson()->seasonList[0].trackList[1].status, LockStatus::Unlocked);
}

TEST_F(Career, TheDetailShowsTheChallengesAndLeadsToTheGarageAndBack) {
    OpenSeasonList();
    SeasonTile(0).OpenTrackListPanel();
    TrackList().buttons.at(0)->OpenTrackPanel();
    EXPECT_EQ(Menu().currentState, MainMenuStates::Track_Select);
    auto& detail = Panel(MainMenuStates::Track_Select).GetInChildren<TrackSelectorCareer>(Inactive::Include);
    EXPECT_TRUE(detail.IsEnabled());
    const Track_Career_SO& track = TrackAt(0, 0);
    // Only the second challenge is marked as met, so the lit star must stand in row 1 and nowhere
    // else, which shows that each row follows its own challenge. Init has to run again, because
    // the panel was opened before the statuses were changed.
    for (int i = 0; i < int(track.challanges.size()); ++i) track.SetStatusOfChallange(i, LockStatus::Locked);
    track.SetStatusOfChallange(1, LockStatus::Unlocked);
    detail.Init(track);
    const auto& rows = detail.object.GetInChildren<TrackPrizeListCareer>(Inactive::Include).trackPrizesList;
    ASSERT_EQ(rows.size(), track.challanges.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->challangeReqText->text, track.challanges[i].GetNamesOfAllRequirements());
        EXPECT_EQ(rows[i]->starImage->sprite, GameConstants::Instance->GetStarSprite(i == 1));
    }
    detail.Back();
    EXPECT_EQ(Menu().currentState, MainMenuStates::SelectSeasonTrack);

    // Back has just left the detail, so it is opened again before the choice is made.
    TrackList().buttons.at(0)->OpenTrackPanel();
    detail.BuyOrSelect();
    EXPECT_EQ(Game().selectedTrack_SO, &track);
    EXPECT_EQ(Menu().currentState, MainMenuStates::Car_Select);
}

TEST_F(Career, TheDetailsBackKeyGoesBackToTheListThatItCameFrom) {
    OpenSeasonList();
    // One detail panel serves both the career's list and the quick list. The same back button is
    // used for both visits and must lead to a different list each time.
    auto& back = Panel(MainMenuStates::Track_Select).Get<BackButton_TrackSelect>();
    SeasonTile(0).OpenTrackListPanel();
    TrackList().buttons.at(0)->OpenTrackPanel();
    back.BackButtonAction();
    EXPECT_EQ(Menu().currentState, MainMenuStates::SelectSeasonTrack);

    Menu().GameTypeButton_Action();
    auto& quickList = Panel(MainMenuStates::TrackList).GetInChildren<TrackListManager>(Inactive::Include);
    quickList.Init(RaceType::CLASSIC, -1);
    quickList.buttons.at(0)->OpenTrackPanel();
    // After coming from the quick list the career's part of the shared panel is switched off,
    // whereas a visit from the career turns it on.
    EXPECT_FALSE(back.trackSelectorCareer->IsEnabled());
    back.BackButtonAction();
    EXPECT_EQ(Menu().currentState, MainMenuStates::TrackList);
}

TEST_F(Career, TheListsOpenAtTheLastOpenSeasonAndTrack) {
    // A list that is narrower than the screen glides back to its start from the next frame on.
    SeasonRecord(1).status = LockStatus::Unlocked;
    // Both statuses are set before the menu loads, so that each list finds its second entry to be
    // the last open one when it is built.
    SeasonRecord(0).trackList.at(1).status = LockStatus::Unlocked;
    Game().LoadMainMenu();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    Menu().SelectSeason_Action();
    RunFrames(1);
    const auto& seasons =
        Panel(MainMenuStates::SelectSeason).GetInChildren<CareerSeasonsListManager>(Inactive::Include);
    const RectTransform& content = *seasons.scrollRect->content;
    // The content's offset and the child's own x must add up to 550: a child at 900 needs the
    // content at -350. Taking the child's place from the scene keeps the check independent of the
    // tiles' width.
    EXPECT_NEAR(content.AnchoredPosition().x, 550 - content.object.Child(1).transform.LocalPosition().x, 1);

    SeasonTile(0).OpenTrackListPanel();
    RunFrames(1);
    const RectTransform& tracks = *TrackList().scrollRect->content;
    EXPECT_NEAR(tracks.AnchoredPosition().x, 550 - tracks.object.Child(1).transform.LocalPosition().x, 1);
}

TEST_F(Career, AfterARaceTheMenuStaysOnTheSeasonListOnlyWhenASeasonHasNews) {
    using enum MainMenuStates;
    Track_Career_SO& track = TrackAt(0, 0);
    const int needed = Seasons()[1].GetStarsToUnlockThisSeason();
    // Both passes share one game, so their order counts. One star short brings no news and the
    // menu goes on to the track list; the last star then opens the second season and holds the
    // menu on the season list. The other way round, the season would be open before the pass that
    // expects it shut.
    for (const auto& [stars, expected] : {std::pair{needed - 1, SelectSeasonTrack}, std::pair{needed, SelectSeason}}) {
        SetStars(0, stars);
        Race(track);
        Game().LoadMainMenu();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        EXPECT_EQ(Menu().currentState, expected);
    }
}

}  // namespace
}  // namespace polvera
