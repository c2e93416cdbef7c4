/*
 * Opens screens of the main menu by its own actions, raises the back key's event and checks which
 * panels are left showing. BackKeys supplies the menu, the list of shown states and the press, and
 * MultiplayerBackKey puts a small lobby screen on top of that. A press is followed by one frame
 * before anything is read. The tests also fix the order in which several shown keys act, and the
 * cases where a press must leave the screen alone.
 */
#include "game/ui/back_buttons.h"

#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"
#include "game/online/multiplayer/multiplayer_states.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/ui/popups/message_pop_ups.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using State = MainMenuStates;
using Menu = StateMachine_MainMenu;

/// The real menu, driven by its own actions and the back key.
class BackKeys : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
    }

    /// Which of the menu's panels and overlays show.
    std::vector<State> Shown() {
        // The result follows the dictionary's order with the two overlays appended, so lists of
        // several states are compared without regard to order.
        std::vector<State> shown;
        for (auto& [state, panel] : menu->statePanelsDict) {
            if (panel.GetPanelGameObject().IsActive()) shown.push_back(state);
        }
        // These two overlays are read from fields of their own on the menu; a walk of the
        // dictionary alone would leave them out of the result.
        if (menu->tireBuyPanel->IsActive()) shown.push_back(State::TireBuy);
        if (menu->inAppPanel->IsActive()) shown.push_back(State::InAppMisc);
        return shown;
    }
    void PressBack() {
        EventManager::BackButtonClicked();
        // The frame gives anything put off until the next update time to happen before a test
        // reads the panels.
        RunFrames(1);
    }

    Ref<StateMachine_MainMenu> menu;
};

TEST_F(BackKeys, EachScreenLeadsWhereItsBackButtonDoes) {
    // `before` is checked after `open` and one frame, `after` once the back key has been pressed a
    // single time.
    struct Case {
        const char* name;
        std::function<void(Menu&)> open;
        std::vector<State> before, after;
    };
    // A step back is fixed for each screen and is no history: the track list is opened straight
    // from home here, yet back leads to the race types. Rows with two states before the press are
    // overlays that leave the screen beneath them active. At home the press changes nothing.
    const Case cases[] = {
        {"home", [](Menu&) {}, {State::MainMenu}, {State::MainMenu}},
        {"play", &Menu::Play_Panel_Action, {State::PlayMenu}, {State::MainMenu}},
        {"race types", &Menu::GameTypeButton_Action, {State::GameTypeSelect}, {State::PlayMenu}},
        {"track list", &Menu::TrackListButton_Action, {State::TrackList}, {State::GameTypeSelect}},
        {"garage", &Menu::GarageButton_Action, {State::Car_Select}, {State::MainMenu}},
        {"daily goals", &Menu::DailyGoals_Panel_Action, {State::DailyGoals}, {State::MainMenu}},
        {"daily reward", &Menu::DailyReward_Action, {State::DailyReward}, {State::MainMenu}},
        {"crates", &Menu::SpecialDelivery_Action, {State::SpecialDelivery}, {State::MainMenu}},
        {"free rewards", [](Menu& menu) { menu.FreeRewardsPanel_Action(); }, {State::Free_Rewards}, {State::MainMenu}},
        {"leaderboard",
         [](Menu& menu) { menu.Leaderboard_Action(true); },
         {State::Leaderboard, State::MainMenu},
         {State::MainMenu}},
        {"pilot", [](Menu& menu) { menu.Pilot_Action(true); }, {State::Pilot, State::MainMenu}, {State::MainMenu}},
        {"tyres",
         [](Menu& menu) { menu.TireBuyPanel_Action(true); },
         {State::MainMenu, State::TireBuy},
         {State::MainMenu}},
        {"store", &Menu::InApp_Gold_Action, {State::MainMenu, State::InAppMisc}, {State::MainMenu}},
        // One press takes the overlay's step and the garage's beneath it.
        {"cards over the garage",
         [](Menu& menu) {
             menu.GarageButton_Action();
             menu.Cards_Action(true);
         },
         {State::Car_Select, State::Cards},
         {State::MainMenu}},
    };
    for (const Case& each : cases) {
        // The rows share one menu, so each starts from home; otherwise a screen left by one row
        // would show up in the next.
        menu->HomeButton_Action();
        each.open(*menu);
        RunFrames(1);
        EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(each.before)) << each.name;
        PressBack();
        EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(each.after)) << each.name;
    }
}

/// Notes the order in which back keys take their steps.
struct NotingKey : BackButton_Base {
    // Borrowed from the test, which sets it before the first press, as the action writes through
    // it.
    std::vector<int>* order = nullptr;
    int number = 0;
    void BackButtonAction() override { order->push_back(number); }
};

// The order is that of the latest showing, not of creation, and both ways of hiding count:
// switching off the object and disabling the component.
TEST_F(BackKeys, TakeTheirStepsInTheOrderTheyWereShownAndOnlyWhileShown) {
    std::vector<int> order;
    std::vector<Ref<NotingKey>> keys;
    for (int number : {1, 2, 3}) {
        auto& key = CreateObject("Key").Add<NotingKey>();
        key.order = &order;
        key.number = number;
        keys.emplace_back(key);
    }
    // The keys start as 1, 2, 3. Key 1 loses its object and key 2 its component, which leaves 3;
    // then 1 and 2 come back in that order behind it, giving 3, 1, 2.
    keys[0]->object.SetActive(false);
    keys[1]->SetEnabled(false);
    keys[0]->object.SetActive(true);
    keys[1]->SetEnabled(true);
    PressBack();
    EXPECT_EQ(order, (std::vector{3, 1, 2}));

    // The keys append to the same list, so it is emptied before the second press. With key 3
    // hidden, the other two keep their order.
    order.clear();
    keys[2]->object.SetActive(false);
    PressBack();
    EXPECT_EQ(order, (std::vector{1, 2}));
}

TEST_F(BackKeys, TheCrateRoomStaysWhileARewardWaitsToBeClaimed) {
    menu->SpecialDelivery_Action();
    auto& key = menu->PanelOf(State::SpecialDelivery).GetPanelGameObject().Get<BackButton_CrateRoom>();
    // Set by hand to stand for a reward on show; while it is true the press must not leave the
    // crate room.
    key.isRewardClaimPopUpActive = true;
    PressBack();
    EXPECT_EQ(Shown(), std::vector{State::SpecialDelivery});
    // Claiming clears the flag, and the same key then leads home at the next press.
    EventManager::RewardClaimButtonClicked();
    EXPECT_FALSE(key.isRewardClaimPopUpActive);
    PressBack();
    EXPECT_EQ(Shown(), std::vector{State::MainMenu});
}

TEST_F(BackKeys, TheRewardMessageClosesAndLeavesTheScreenBeneathToItsOwnKey) {
    menu->Play_Panel_Action();
    EventManager::ShowPopUp(PopUpType::RewardMessage, std::make_shared<PopUpRewardMessage>(RewardTypes::Money, 500));
    RunFrames(1);
    auto& popUp = menu->object.GetInChildren<PopUp_RewardMessage>();
    // Without this the later check would also pass for a message that had never opened.
    ASSERT_TRUE(popUp.childTransform->IsActive());
    PressBack();
    EXPECT_FALSE(popUp.childTransform->IsActive());
    // One press did two things: it closed the message and took the play menu's own step to home.
    EXPECT_EQ(Shown(), std::vector{State::MainMenu});
}

TEST_F(BackKeys, ClosingAQueuedRewardMessageLetsTheQueueGoOn) {
    StateActionManager::Instance->OnMainMenuLoaded();
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>("Next", "Then"));
    EventManager::ShowPopUp(PopUpType::RewardMessage, std::make_shared<PopUpRewardMessage>(RewardTypes::Gold, 5));
    // The info message was asked for first, yet after this time the reward is the one on show and
    // the message is held back.
    RunFor(1.2);
    auto& reward = menu->object.GetInChildren<PopUp_RewardMessage>();
    auto& message = menu->object.GetInChildren<PopUp_InfoMessage>();
    ASSERT_TRUE(reward.childTransform->IsActive());
    ASSERT_FALSE(message.childTransform->IsActive());
    PressBack();
    EXPECT_FALSE(reward.childTransform->IsActive());
    // The waiting message opens within the single frame that PressBack runs.
    EXPECT_TRUE(message.childTransform->IsActive());
}

/// A multiplayer screen of three bare panels, on the menu's canvas.
class MultiplayerBackKey : public BackKeys {
protected:
    using Panels = MultiplayerMenu_UI_Manager::MultiplayerPanelStates;

    void SetUp() override {
        BackKeys::SetUp();
        lobby = menu->object.Find<Realtime_MainMenuManager>();  // the menu's canvas carries the lobby
        SceneObject& screen = menu->object.AddChild("Multiplayer Panel");
        // Inactive while it is put together, so nothing on it shows before the panels and the
        // key's manager are in place.
        screen.SetActive(false);
        screens = screen.Add<MultiplayerMenu_UI_Manager>();
        for (const Panels state : {Panels::SelectRaceMode, Panels::FindRival, Panels::RivalFound}) {
            screens->multiplayerStatePanelsDict[state] = screen.AddChild(std::string(EnumName(state)));
        }
        screen.Add<BackButton_Multiplayer>().multiplayerMenu_UI_Manager = screens;
        // This entry is what lets Shown() report the screen, and it has to exist before the menu
        // is asked to open it.
        menu->statePanelsDict[State::Multiplayer] = I_Panel(screen);
        menu->Multiplayer_Panel_Action();
        // A track is chosen so that the tests can tell whether a press clears it or leaves it.
        Game().selectedTrack_SO = &Database::Instance->multiplayerTracks.front();
    }

    Ref<Realtime_MainMenuManager> lobby;
    Ref<MultiplayerMenu_UI_Manager> screens;
};

TEST_F(MultiplayerBackKey, StopsTheSearchAndStepsBackToTheRaceTypesThenThePlayMenu) {
    screens->ShowPanel(Panels::FindRival);
    // Set directly, as no real search runs in this test.
    lobby->searchingForRival = true;
    PressBack();
    EXPECT_FALSE(lobby->searchingForRival);
    EXPECT_EQ(MultiplayerStates::Instance->CurrentMultiplayerState(), MultiplayerState::CancelSearchingForRival);
    EXPECT_EQ(screens->multiplayerPanelStates, Panels::SelectRaceMode);
    EXPECT_TRUE(screens->multiplayerStatePanelsDict[Panels::SelectRaceMode]->IsActiveSelf());
    EXPECT_FALSE(screens->multiplayerStatePanelsDict[Panels::FindRival]->IsActiveSelf());
    EXPECT_EQ(Game().selectedTrack_SO, nullptr);
    // The first press steps back within the multiplayer screen, so the menu's own state stays as
    // it was; only the second press leaves for the play menu.
    EXPECT_EQ(Shown(), std::vector{State::Multiplayer});
    PressBack();
    EXPECT_EQ(Shown(), std::vector{State::PlayMenu});
}

TEST_F(MultiplayerBackKey, OnceTheRivalIsFoundItLeavesTheScreenAndTheTrack) {
    screens->ShowPanel(Panels::FindRival);
    // Only the state is changed, not the panel, since the state alone must be enough to make the
    // key do nothing.
    screens->multiplayerPanelStates = Panels::RivalFound;
    Track_SO* const track = Game().selectedTrack_SO;
    PressBack();
    EXPECT_EQ(screens->multiplayerPanelStates, Panels::RivalFound);
    // No cancel was reported, unlike after a press during the search.
    EXPECT_EQ(MultiplayerStates::Instance->CurrentMultiplayerState(), MultiplayerState::NA);
    EXPECT_EQ(Game().selectedTrack_SO, track);
    EXPECT_EQ(Shown(), std::vector{State::Multiplayer});
}

}  // namespace
}  // namespace polvera
