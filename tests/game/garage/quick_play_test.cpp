/*
 * Walks through the quick-play menu, from the race type through the list of tracks and a track's
 * detail to the choice of a car, and checks what each screen shows and what is bought or chosen.
 * SetUp locks all tracks and opens the race types, so each test starts with nothing bought. Init
 * fills a screen, and BuyOrSelect then changes the saved progress or Game().selectedTrack_SO. The
 * menu's currentState tells which screen that led to, and the pop-ups asked for are collected by
 * type.
 */
#include "game/garage/quick_play.h"

#include "engine/ui/rect_transform.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The menu's quick-play screens on the real tracks: CONE has ids 4 and 11, FREE 3 and 7.
class QuickPlay : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        // The panels of screens that are not open yet can be inactive, so the search has to
        // include inactive objects. The same holds for the detail.
        list = Panel(MainMenuStates::TrackList).GetInChildren<TrackListManager>(Inactive::Include);
        detail = Panel(MainMenuStates::Track_Select).GetInChildren<TrackSelector>(Inactive::Include);
        EventManager::OnShowPopUp.Add(this, [this](PopUpType type, const PopUpArguments&) { asked.push_back(type); });
        // Makes the locks and prices below independent of what the progress starts with. A test
        // that needs a bought track changes its status itself.
        for (TrackJson& track : GameProgress::Instance->allData.tracks) track.status = LockStatus::Locked;
        menu->GameTypeButton_Action();
    }

    SceneObject& Panel(MainMenuStates state) { return menu->PanelOf(state).GetPanelGameObject(); }
    // Throws when no button has the type, so the tests can use the result without a check.
    GameTypeButtonManager& TypeButton(RaceType type) {
        for (auto* button : Panel(MainMenuStates::GameTypeSelect).FindAllInChildren<GameTypeButtonManager>()) {
            if (button->raceType == type) return *button;
        }
        throw std::runtime_error("no button");
    }
    static const Track_SO& TrackWithId(int id) {
        // The cast turns a negative index into a huge one, which at() refuses with an exception.
        return Database::Instance->allTracks.at(std::size_t(GameProgress::GetTrackIndex(id)));
    }
    // Gives one entry per tile, hidden ones included. The list keeps a fixed set of tiles and
    // hides those left over, so two cone tracks mean true, true and then false to the end.
    std::vector<bool> TilesShown() const {
        std::vector<bool> shown;
        for (const auto& tile : list->buttons) shown.push_back(tile->object.IsActiveSelf());
        return shown;
    }
    float ContentX() const { return list->scrollRect->content->AnchoredPosition().x; }

    Ref<StateMachine_MainMenu> menu;
    Ref<TrackListManager> list;
    Ref<TrackSelector> detail;
    std::vector<PopUpType> asked;
};

TEST_F(QuickPlay, EachRaceTypeShowsThePrizeButFreeDriveOnlyItsFun) {
    const auto& cone = TypeButton(RaceType::CONE);
    const auto& slalom = TypeButton(RaceType::SLALOM);
    EXPECT_TRUE(cone.prizeIcon->object.IsActiveSelf());
    EXPECT_EQ(cone.prizeIcon->sprite, slalom.prizeIcon->sprite);
    EXPECT_EQ(cone.priceNameText->text, slalom.priceNameText->text);

    const auto& free = TypeButton(RaceType::FREE);
    EXPECT_FALSE(free.prizeIcon->object.IsActiveSelf());
    EXPECT_EQ(free.priceNameText->text, Localized("MAX_FUN"));
    EXPECT_EQ(free.object.Child("Prize Panel/Header").Get<Label>().text, Localized("NO_TIME_LIMIT"));
}

TEST_F(QuickPlay, TheListShowsTheTracksOfOneTypeInOrder) {
    TypeButton(RaceType::CONE).OpenTrackListPanel();
    EXPECT_EQ(menu->currentState, MainMenuStates::TrackList);
    std::vector<int> coneTracks;
    for (const Track_SO& track : Database::Instance->allTracks)
        if (track.track.raceType == RaceType::CONE) coneTracks.push_back(track.Id());
    EXPECT_EQ(list->trackIDs, coneTracks) << "the cone tracks, in the table's order";
    std::vector<bool> expected(list->buttons.size(), false);
    std::fill_n(expected.begin(), coneTracks.size(), true);
    EXPECT_EQ(TilesShown(), expected);
    EXPECT_EQ(list->buttons[1]->track_SO, &TrackWithId(11));
    EXPECT_TRUE(list->buttons[1]->lockPanel->IsActiveSelf());
    EXPECT_EQ(list->buttons[1]->priceText->text, "5,000");
    EXPECT_EQ(ContentX(), 300);

    RunFrames(2);  // the tiles have their places
    const float second = list->scrollRect->content->object.Child(1).transform.LocalPosition().x;
    // If both tiles stood at the same place, the scrolling below would prove nothing.
    ASSERT_NE(second, list->scrollRect->content->object.Child(0).transform.LocalPosition().x);
    list->Init(RaceType::CONE, 11);
    // The content moves left by the tile's own x, which brings the track asked for to the front.
    // Id 99 is not in the list, so the content goes back to its resting place at 300.
    EXPECT_FLOAT_EQ(ContentX(), 300 - second);
    list->Init(RaceType::CONE, 99);
    EXPECT_EQ(ContentX(), 300);
}

TEST_F(QuickPlay, ALockedTrackIsBoughtThenChosenForTheGarage) {
    const Track_SO& track = TrackWithId(4);
    detail->Init(track);
    EXPECT_TRUE(detail->lockPanel->IsActiveSelf());
    EXPECT_FALSE(detail->startText->IsActiveSelf());
    EXPECT_EQ(detail->priceText->text, "3,000");

    // One short of the price of 3,000: the button must ask for money and leave the track locked.
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Money] = 2999;
    detail->BuyOrSelect();
    EXPECT_EQ(asked, std::vector{PopUpType::InsufficientMoney});
    EXPECT_EQ(track.GetStatus(), LockStatus::Locked);

    // 3,500 less the price of 3,000 leaves the 500 checked below.
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Money] = 3500;
    detail->BuyOrSelect();
    EXPECT_EQ(track.GetStatus(), LockStatus::Purchased);
    EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Money), 500);
    EXPECT_FALSE(detail->lockPanel->IsActiveSelf());
    EXPECT_TRUE(detail->startText->IsActiveSelf());
    EXPECT_EQ(Game().selectedTrack_SO, nullptr);  // buying does not choose

    // The same button now does its other job: with the track bought, it chooses it and leads on to
    // the cars.
    detail->BuyOrSelect();
    EXPECT_EQ(Game().selectedTrack_SO, &track);
    EXPECT_EQ(menu->currentState, MainMenuStates::Car_Select);
}

TEST_F(QuickPlay, TheLockedDailyTrackIsRacedOnceAfterItsVideo) {
    const Track_SO& track = TrackWithId(11);
    // Holds the track's place in the table, not its id.
    Game().dailyTrackIndex = track.trackIndex;
    list->Init(RaceType::CONE, 11);
    const TrackButton& tile = *list->buttons[1];
    EXPECT_TRUE(tile.dailyTrackPanel->IsActiveSelf());
    EXPECT_TRUE(tile.lockPanel->IsActiveSelf());
    EXPECT_FALSE(list->buttons[0]->dailyTrackPanel->IsActiveSelf());

    detail->Init(track);
    EXPECT_TRUE(detail->dailyTrackPanel->IsActiveSelf());
    EXPECT_TRUE(detail->watchVideoButton->IsActiveSelf());
    EXPECT_EQ(detail->priceText->text, "5,000");
    // The track is chosen for the race but its status stays Locked, so the video gives one drive
    // and not the track itself.
    detail->SelectTrackFromDailyRewardVideoButton();
    EXPECT_EQ(Game().selectedTrack_SO, &track);
    EXPECT_EQ(track.GetStatus(), LockStatus::Locked);
    EXPECT_EQ(menu->currentState, MainMenuStates::Car_Select);

    // Track 4 is locked as well but is not the daily one, so it offers no video.
    detail->Init(TrackWithId(4));
    EXPECT_FALSE(detail->watchVideoButton->IsActiveSelf());
}

TEST_F(QuickPlay, AFreeDriveShowsNeitherPrizesNorBestScore) {
    for (const int id : {3, 4}) {
        detail->Init(TrackWithId(id));
        const bool scored = id != 3;
        EXPECT_EQ(detail->prizePanel->IsActiveSelf(), scored);
        // The score sits in a panel of its own, and it is this parent that is hidden, not the
        // text.
        EXPECT_EQ(detail->bestScoreText->object.Parent()->IsActiveSelf(), scored);
        EXPECT_EQ(detail->tireSpendText->object.IsActiveSelf(), false);  // locked
    }
}

TEST_F(QuickPlay, TheDetailLeadsBackToTheList) {
    TypeButton(RaceType::CONE).OpenTrackListPanel();
    list->buttons[0]->OpenTrackPanel();
    EXPECT_EQ(menu->currentState, MainMenuStates::Track_Select);
    EXPECT_EQ(detail->trackSO, &TrackWithId(4));
    detail->Back();
    EXPECT_EQ(menu->currentState, MainMenuStates::TrackList);
    std::vector<int> coneTracks;
    for (const Track_SO& track : Database::Instance->allTracks)
        if (track.track.raceType == RaceType::CONE) coneTracks.push_back(track.Id());
    EXPECT_EQ(list->trackIDs, coneTracks) << "the cone tracks, in the table's order";

    // Shown again after it has led away, to the list and to the garage.
    GameProgress::Instance->allData.tracks.at(std::size_t(TrackWithId(11).trackIndex)).status = LockStatus::Purchased;
    // The second round opens the detail from the state that the first one left behind, which a
    // single pass would not test.
    for (int round = 0; round < 2; ++round) {
        list->buttons[1]->OpenTrackPanel();
        EXPECT_TRUE(detail->object.IsActive());
        EXPECT_TRUE(detail->startText->IsActive());
        // Track 11 was set to Purchased above, so this chooses it at once and no money is needed.
        detail->BuyOrSelect();
        EXPECT_EQ(menu->currentState, MainMenuStates::Car_Select);
        menu->TrackListButton_Action();
    }
}

}  // namespace
}  // namespace polvera
