/*
 * Drives the search for an online rival from the main menu by raising the real-time client's
 * events by hand, and checks the lobby's state, its screen and the pop-ups that come of them.
 * Tests that need the screen call OpenScreen() first, which hands it to the lobby; then
 * ConnectedToMaster starts a search, JoinRandomFailed turns an attempt down, and PlayerEnteredRoom
 * or PlayerLeftRoom brings or removes the rival. Time passes only when a test runs frames, so what
 * happens at once can be told from what waits for a pause.
 */
#include "game/foundation/data/database.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"
#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"
#include "game/online/multiplayer/multiplayer_states.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"
#include "game/online/pilot_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/realtime/realtime_client.h"
#include "support/game_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;

/// The menu's lobby, driven by what the real-time client would report.
class MultiplayerLobbyTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        BootToMenu();
        // Keeps each pop-up's type in the order shown, leaving out the wait panel. A text is added
        // to messages only if the arguments are a PopUpInfoMessage; for others, and for null
        // arguments, the cast gives null, so messages can be shorter than shown.
        EventManager::OnShowPopUp.Add(this, [this](PopUpType type, const PopUpArguments& arguments) {
            if (type == PopUpType::WaitPanel) return;
            shown.push_back(type);
            if (const auto* info = dynamic_cast<const PopUpInfoMessage*>(arguments.get())) {
                messages.push_back(info->header + ": " + info->message);
            }
        });
    }

    // Looked up on each call and not kept, because a test may load the menu scene again.
    static Realtime_MainMenuManager& Lobby() { return FindWithTag("MenuCanvas2D")->Get<Realtime_MainMenuManager>(); }
    static RealtimeClient& Client() { return RealtimeClient::Get(); }
    static MultiplayerState State() { return MultiplayerStates::Instance->CurrentMultiplayerState(); }
    /// The screen as the connection sequence leaves it, with a race type chosen.
    static MultiplayerMenu_UI_Manager& OpenScreen(RaceType raceType) {
        // The panel is opened first, as the screen is found among its children. The lobby gets its
        // reference before Init() and before the race type is chosen, so both run with the two
        // already connected.
        auto& menu = FindWithTag("MenuCanvas2D")->Get<StateMachine_MainMenu>();
        menu.Multiplayer_Panel_Action();
        auto& screen = *menu.PanelOf(MainMenuStates::Multiplayer)
                            .GetPanelGameObject()
                            .FindInChildren<MultiplayerMenu_UI_Manager>();
        Lobby().multiplayerMenu_UI_Manager = screen;
        screen.Init();
        screen.ShowFindRivalPanel(int(raceType));
        return screen;
    }

    std::vector<PopUpType> shown;
    std::vector<std::string> messages;
};

TEST_F(MultiplayerLobbyTest, TheFilterNamesTheRaceTypeAndTheCarClassesWithinTheRange) {
    // C0 carries the race type, 0 for CLASSIC and 7 for RACE, and C1 the car class. The bounds are
    // the class minus and plus the range, cut to 0 and 5: class 1 with range 2 would give -1 to 3
    // and becomes 0 to 3, and class 5 with range 3 would give 2 to 8 and becomes 2 to 5.
    struct Case {
        RaceType raceType;
        int carClass, range;
        const char* filter;
    };
    for (const Case& each : {Case{RaceType::CLASSIC, 3, 1, "C0 = 0 AND C1 BETWEEN 2 AND 4"},
                             Case{RaceType::CLASSIC, 3, 0, "C0 = 0 AND C1 BETWEEN 3 AND 3"},
                             Case{RaceType::RACE, 1, 2, "C0 = 7 AND C1 BETWEEN 0 AND 3"},
                             Case{RaceType::CLASSIC, 5, 3, "C0 = 0 AND C1 BETWEEN 2 AND 5"}}) {
        EXPECT_EQ(Realtime_MainMenuManager::LobbyFilter(each.raceType, each.carClass, each.range), each.filter);
    }
}

TEST_F(MultiplayerLobbyTest, ASearchThatFindsNobodyMakes23AttemptsWith17PausesThenCreatesItsOwnRoom) {
    OpenScreen(RaceType::RACE);
    Realtime_MainMenuManager& lobby = Lobby();
    lobby.overrideMapId = true;
    Client().ConnectedToMaster.Raise();
    EXPECT_TRUE(GameManager::Instance->isMultiplayer);
    EXPECT_EQ(State(), MultiplayerState::SearchingForRival);
    ASSERT_EQ(lobby.joinAttempts, 1);

    // The range widens from 0 to 5 with 10, 5, 3, 2, 2 and 1 attempts, 23 in all. The 17 pauses
    // equal the gaps between attempts at the same range: 9 + 4 + 2 + 1 + 1 + 0. The last failure
    // at a range leads on without a pause, either to the next range or to the room.
    int pauses = 0;
    std::vector<int> ranges;
    while (!lobby.createdRoom) {
        // Ends the test if the search never gives up, which would otherwise loop for ever.
        ASSERT_LT(lobby.joinAttempts, 30);
        // Read before the frame runs, while it is still the range of the attempt now under way;
        // the refusal may widen it.
        ranges.push_back(lobby.matchingCarClassRange);
        const int before = lobby.joinAttempts;
        RunFrames(1);  // the client, connected to nothing, turns each attempt down in its next update
        // Neither a new attempt nor a room after one frame means that the lobby is in a pause,
        // which must end within a second.
        if (lobby.joinAttempts == before && !lobby.createdRoom) {
            ++pauses;
            ASSERT_TRUE(RunUntil([&] { return lobby.joinAttempts > before || lobby.createdRoom; }, 1));
        }
    }
    EXPECT_EQ(lobby.joinAttempts, 23);
    EXPECT_EQ(pauses, 17);
    EXPECT_THAT(ranges, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5));

    const int carClass = int(GameManager::Instance->SelectedCar_SO()->carProperties.carClass);
    EXPECT_EQ(lobby.RoomName(), fmt::format("Class:{}/Player:{}", carClass, PilotManager::Instance->PilotName()));
    const RoomOptions room = lobby.NewRoomOptions();
    EXPECT_EQ(room.maxPlayers, 2);
    // The car class and race type are stored under the keys LobbyFilter() searches by, so another
    // player's search can match this room. Those two are also listed for the lobby below, while
    // "m" is not.
    EXPECT_EQ(room.customRoomProperties,
              (NetProperties{{"m", std::int32_t(54)}, {"C1", std::int32_t(carClass)}, {"C0", std::int32_t(7)}}));
    EXPECT_THAT(room.customRoomPropertiesForLobby, ElementsAre("C0", "C1"));

    // Nothing more comes of a late answer.
    Client().JoinRandomFailed.Raise(32760, "No match found");
    RunFor(0.5);
    EXPECT_EQ(lobby.joinAttempts, 23);
}

TEST_F(MultiplayerLobbyTest, TheTicketBalanceDecidesWhetherTheSearchGoesOnToTheConnection) {
    const std::string versionUpdate = Localized("OOPS") + ": " + Localized("VERSION_UPDATE");
    const std::string connectionFailed = Localized("OOPS") + ": " + Localized("CONNECTION_FAILED_MESSAGE");
    // A balance of 0 stops at the pop-up for missing money and gives the search button back. With
    // 1 ticket the search goes on, and -1 stands for a balance that could not be read; both end in
    // a message with the button still off. An empty message means that the texts are not checked.
    struct Case {
        int tickets;
        PopUpType popUp;
        std::string message;
        bool searchUsable;
    };
    for (const Case& each :
         {Case{0, PopUpType::InsufficientMoney, "", true}, Case{1, PopUpType::InfoMessage, versionUpdate, false},
          Case{-1, PopUpType::InfoMessage, connectionFailed, false}}) {
        MultiplayerMenu_UI_Manager& screen = OpenScreen(RaceType::CLASSIC);
        // Switched off beforehand, so a usable button at the end can only have been switched back
        // on by the lobby.
        screen.SearchRivalButtonInteractable(false);
        shown.clear();
        messages.clear();
        Lobby().Init();
        // Answers in place of the backend, whose own answer comes later. Init() has to run first,
        // as it is what makes the lobby await a balance.
        EventManager::TicketAmountUpdated(each.tickets);
        EventManager::TicketAmountUpdated(each.tickets);  // a second answer is not awaited
        EXPECT_THAT(shown, ElementsAre(each.popUp)) << each.tickets;
        if (!each.message.empty()) {
            EXPECT_THAT(messages, ElementsAre(each.message));
        }
        EXPECT_EQ(screen.searchRival->interactable, each.searchUsable) << each.tickets;
        // As shipped, nothing is connected to: the menu goes back to the play panel.
        EXPECT_FALSE(GameManager::Instance->isMultiplayer);
        RunFor(1);  // the real answer of the read comes, and is not awaited either
        EXPECT_EQ(shown.size(), 1u);
    }
}

TEST_F(MultiplayerLobbyTest, GoingBackDuringASearchEndsItSoThatARoomThatComesLaterLeadsNowhere) {
    MultiplayerMenu_UI_Manager& screen = OpenScreen(RaceType::CLASSIC);
    Client().ConnectedToMaster.Raise();
    Client().JoinRandomFailed.Raise(32760, "No match found");  // the next attempt waits its pause
    Lobby().ClickOnBack();
    EXPECT_EQ(State(), MultiplayerState::CancelSearchingForRival);
    // Taken after going back, with one refused attempt still in its pause; a pause that was not
    // cancelled would raise the count within the second that follows.
    const int attempts = Lobby().joinAttempts;
    RunFor(1);
    EXPECT_EQ(Lobby().joinAttempts, attempts) << "the pending pause attempts nothing";

    // The room and the rival arrive as if the server had answered before it heard of the
    // cancelling. Five seconds are ample for a revived search to show, since a found rival's
    // countdown already reads 3 after 1.5 s.
    Client().JoinedRoom.Raise();
    Client().PlayerEnteredRoom.Raise(NetPlayer{.actorNumber = 2, .nickName = "Late"});
    RunFor(5);
    EXPECT_FALSE(Lobby().RivalFound());
    EXPECT_EQ(State(), MultiplayerState::CancelSearchingForRival);
    EXPECT_NE(screen.multiplayerPanelStates, MultiplayerMenu_UI_Manager::MultiplayerPanelStates::RivalFound);
    EXPECT_FALSE(GameManager::Instance->IsLoadingPanelShown());
}

TEST_F(MultiplayerLobbyTest, AFoundRivalSeesTheCarAndItsPartsAndLeavingThenShowsTheRivalLeftPopup) {
    MultiplayerMenu_UI_Manager& screen = OpenScreen(RaceType::CLASSIC);
    Client().ConnectedToMaster.Raise();
    Client().PlayerEnteredRoom.Raise(NetPlayer{.actorNumber = 2, .nickName = "MidnightDrifter"});
    EXPECT_EQ(State(), MultiplayerState::RivalFound);
    EXPECT_TRUE(Lobby().RivalFound());
    // The 15 letters are shortened to the first eight, three dots and the last two.
    EXPECT_EQ(screen.rivalNameTxt->text, Label::Literal("Midnight...er"));
    EXPECT_TRUE(screen.panelToStopLeavingWhenRivalIsFound->IsActiveSelf());

    // The car goes to the rival as custom properties of the local player: its id, and one number
    // for each modification list of the car. The lookups by at() and std::get throw if a key is
    // missing or holds another type.
    const NetProperties& published = Client().LocalPlayer().customProperties;
    EXPECT_EQ(published.at("CarID"), NetValue(std::int32_t(GameManager::Instance->currentCarId)));
    const auto& mods = std::get<std::vector<std::int32_t>>(published.at("Mods"));
    EXPECT_EQ(mods.size(), GameManager::Instance->CurrentCar_SO().specificModificationLists.size());

    RunFor(1.5);
    EXPECT_EQ(screen.informationTxt->text, Strings::ReplaceAll(Localized("STARTING_IN_XX"), "XX", "3"));
    Client().PlayerLeftRoom.Raise(NetPlayer{.actorNumber = 2, .nickName = "MidnightDrifter"});
    EXPECT_THAT(messages, ElementsAre("Rival Left: Rival Has Left"));
    ASSERT_TRUE(RunUntilScene("MainMenu"));
}

TEST_F(MultiplayerLobbyTest, AnOnlineRaceThatTheApplicationLeftCountsAsALossAtTheFirstMenu) {
    // Stands for a race that was cut off: the flag is in the save before the menu boots. Booting
    // has to clear it as well as count the loss, or each later start would count another.
    SaveManager::SaveIsUserLeftTheMultiplayerRace(true);
    BootToMenu();
    EXPECT_EQ(State(), MultiplayerState::AppClosed);
    EXPECT_FALSE(SaveManager::LoadIsUserLeftTheMultiplayerRace());
    // The loss is recorded with a delay, so the test waits up to three seconds for it.
    ASSERT_TRUE(RunUntil([] { return PilotManager::Instance->Lose == 1; }, 3));
}

}  // namespace
}  // namespace polvera
