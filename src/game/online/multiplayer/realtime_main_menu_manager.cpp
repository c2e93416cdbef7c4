/*
 * Drives the menu from the multiplayer button to the start of an online race as a chain of
 * callbacks, where one step requests something and a later notification carries on. Init asks for
 * the ticket balance, OnTicketAmountUpdated leads to ConnectStep, and OnConnectedToMaster starts
 * the search. Join failures then loop through OnJoinRandomFailed until a room is joined or
 * created, and OnRivalFound hands over to CountDown. Because notifications can arrive late or for
 * other reasons, the flags checkingTickets, isConnecting, searchingForRival, createdRoom,
 * searchCancelled and rivalFound decide whether a handler acts on one. A new handler has to test
 * and clear the flag of its step in the same way.
 */
#include "game/online/multiplayer/realtime_main_menu_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/online/backend_currency_manager.h"
#include "game/online/backend_manager.h"
#include "game/online/internet_control.h"
#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"
#include "game/online/multiplayer/multiplayer_states.h"
#include "game/online/pilot_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/build.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace polvera {
namespace {

// Does nothing when no MultiplayerStates instance exists, so callers need no check. The seconds
// are passed on only when given, which keeps a state without a duration apart from one that lasted
// 0 seconds.
void ChangeLobbyState(MultiplayerState state, std::optional<float> seconds = {}) {
    MultiplayerStates* states = MultiplayerStates::Instance.Get();
    if (!states) return;
    seconds ? states->ChangeMultiplayerState(state, *seconds) : states->ChangeMultiplayerState(state);
}

// The car picked in the menu wins; with none picked, the class of the current car is used. The
// lobby filter, the room name and the room properties all read the class here, so that a room is
// advertised under the class its creator searches with.
int SelectedCarClass() {
    const Car_SO* car = GameManager::Instance->SelectedCar_SO();
    return int(car ? car->carProperties.carClass : GameManager::Instance->CurrentCar_SO().carProperties.carClass);
}

}  // namespace

std::string Realtime_MainMenuManager::LobbyFilter(RaceType raceType, int carClass, int range) {
    // Both ends are clamped, so a range that runs past the lowest or highest class still gives a
    // valid interval: class 1 with range 2 gives -1 to 3, which becomes "C1 BETWEEN 0 AND 3".
    const int low = std::clamp(carClass - range, 0, kCarClassCount);
    const int high = std::clamp(carClass + range, 0, kCarClassCount);
    return fmt::format("C0 = {} AND C1 BETWEEN {} AND {}", int(raceType), low, high);
}

std::string Realtime_MainMenuManager::RoomName() const {
    const std::string pilot = PilotManager::Instance ? PilotManager::Instance->PilotName() : std::string();
    return fmt::format("Class:{}/Player:{}", SelectedCarClass(), pilot);
}

// Only the race type and the car class are listed for the lobby, because LobbyFilter tests just
// these two. The track stays a plain room property, which OnJoinedRoom reads once inside the room.
// A key added to the filter must be added to the lobby list as well.
RoomOptions Realtime_MainMenuManager::NewRoomOptions() const {
    return RoomOptions{.maxPlayers = GameConstants::MaxPlayersInARace,
                       .customRoomProperties = {{kTrackKey, std::int32_t(sceneID)},
                                                {kCarClassKey, std::int32_t(SelectedCarClass())},
                                                {kRaceTypeKey, std::int32_t(selectedRaceType)}},
                       .customRoomPropertiesForLobby = {kRaceTypeKey, kCarClassKey}};
}

NetProperties Realtime_MainMenuManager::LocalPlayerProperties() const {
    const GameManager& game = *GameManager::Instance;
    const Car_SO& car = game.CurrentCar_SO();
    // The lookup is checked: a current car index without a save record throws instead of reading
    // past the end.
    const CarJson& saved = GameProgress::Instance->allData.cars.at(std::size_t(game.currentCarIndex));
    std::vector<std::int32_t> mods;
    for (const auto& [kind, record] : saved.mods) mods.push_back(record.selectedModId);  // in Mods order
    // The list only ever grows here. With 3 saved records and 5 modification lists, two zeros are
    // appended; with more records than lists, nothing is cut off.
    if (mods.size() < car.specificModificationLists.size()) mods.resize(car.specificModificationLists.size(), 0);
    return {{kCarIdKey, std::int32_t(game.currentCarId)}, {kModsKey, std::move(mods)}};
}

void Realtime_MainMenuManager::OnCreate() {
    _gameVersion = std::string(Build::Version());
    RealtimeClient& client = RealtimeClient::Get();
    client.logLevel = LogLevel::Error;
    client.autoJoinLobby = false;
    // CountDown relies on this: only the master client calls LoadLevel, and the other client
    // follows through scene syncing.
    client.automaticallySyncScene = true;
    GameManager& game = *GameManager::Instance;
    if (game.IsMenuOpenedForTheFirstTimeInThisSession() && SaveManager::LoadIsUserLeftTheMultiplayerRace()) {
        // The application stopped during an online race: that race is a loss.
        ChangeLobbyState(MultiplayerState::AppClosed);
        if (BackendManager::Instance) BackendManager::Instance->GetAndUpdateDataForWinLose(false);
        // Cleared once the loss has been handled, so that the same abandoned race is not counted
        // again the next time the menu is created.
        SaveManager::SaveIsUserLeftTheMultiplayerRace(false);
    }
}

void Realtime_MainMenuManager::OnEnable() {
    Listen(EventManager::OnTicketAmountUpdatedAction, &Realtime_MainMenuManager::OnTicketAmountUpdated);
    RealtimeClient& client = RealtimeClient::Get();
    Listen(client.ConnectedToMaster, &Realtime_MainMenuManager::OnConnectedToMaster);
    Listen(client.JoinRandomFailed, &Realtime_MainMenuManager::OnJoinRandomFailed);
    Listen(client.JoinedRoom, &Realtime_MainMenuManager::OnJoinedRoom);
    Listen(client.PlayerEnteredRoom, &Realtime_MainMenuManager::OnPlayerEnteredRoom);
    Listen(client.PlayerLeftRoom, &Realtime_MainMenuManager::OnPlayerLeftRoom);
    Listen(client.Disconnected, &Realtime_MainMenuManager::OnDisconnected);
}

void Realtime_MainMenuManager::OnPhysicsStep() {
    if (searchingForRival) secondsPassedWhileSearchingForRival += Time::kPhysicsStep;
}

// Looks the state machine up on first use and keeps the reference. The result is dereferenced
// unchecked, so this component's object must lead to a StateMachine_MainMenu.
StateMachine_MainMenu& Realtime_MainMenuManager::Menu() {
    if (!stateMachine_MainMenu) stateMachine_MainMenu = object.Find<StateMachine_MainMenu>();
    return *stateMachine_MainMenu;
}

void Realtime_MainMenuManager::ShowConnectionError() {
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(
                                                        Localized("CONNECTION_FAILED_MESSAGE"), Localized("OOPS")));
}

// The message takes the opposite sense of `show`, hence the negation. Every path that opens the
// panel has to reach a matching ShowWaitPanel(false), or the panel stays up over the menu.
void Realtime_MainMenuManager::ShowWaitPanel(bool show) {
    EventManager::ShowPopUp(PopUpType::WaitPanel, std::make_shared<PopUpWaitPanelMessage>(!show));
}

// The connection sequence

void Realtime_MainMenuManager::StartMultiplayerConnectionSequence() {
    InternetControl::Instance->CheckConnectionRequest(
        WhileAlive(this, [this](bool isConnected) { OnInternetChecked(isConnected); }), true, true);
}

void Realtime_MainMenuManager::OnInternetChecked(bool isConnected) {
    if (!isConnected) {
        Menu().Play_Panel_Action();
        ShowConnectionError();
        return;
    }
    ShowWaitPanel(true);
    if (!BackendManager::Instance || !BackendManager::Instance->IsConnected()) {
        // The login is only started here, not awaited. This attempt still ends with the error
        // message, and the player has to press the multiplayer button again once the backend is
        // connected.
        if (BackendManager::Instance) BackendManager::Instance->Login();
        ShowConnectionError();
        ShowWaitPanel(false);
        return;
    }
    Menu().Multiplayer_Panel_Action();
    multiplayerMenu_UI_Manager =
        Menu().PanelOf(MainMenuStates::Multiplayer).GetPanelGameObject().FindInChildren<MultiplayerMenu_UI_Manager>();
    if (multiplayerMenu_UI_Manager) {
        multiplayerMenu_UI_Manager->Init();
        multiplayerMenu_UI_Manager->SearchRivalButtonInteractable(false);
    }
    ShowWaitPanel(false);
}

void Realtime_MainMenuManager::Init() {
    ShowWaitPanel(true);
    // Set before the inventory request, so that an answer delivered during the call is already
    // accepted by OnTicketAmountUpdated.
    checkingTickets = true;
    // With overrideMapId set, sceneID keeps the value it has, which pins the track of a created
    // room.
    if (!overrideMapId) sceneID = Database::Instance->GetRandomMapIDForMultiplayer(selectedRaceType);
    BackendCurrencyManager::Instance->GetInventory();
}

void Realtime_MainMenuManager::OnTicketAmountUpdated(int amount) {
    // Balance updates that Init did not ask for are ignored, so tickets changing elsewhere never
    // start a connection. The flag is cleared at once, which makes one request lead to one
    // continuation.
    if (!checkingTickets) return;
    checkingTickets = false;
    // A balance of -1 marks a failed read and must be tested before the `<= 0` case, which would
    // otherwise report a lack of tickets. So -1 shows the connection error, 0 the
    // insufficient-ticket popup, and 1 goes on to connect.
    if (amount == -1) {
        Menu().Play_Panel_Action();
        ShowConnectionError();
        ShowWaitPanel(false);
    } else if (amount <= 0) {
        EventManager::ShowPopUp(PopUpType::InsufficientMoney,
                                std::make_shared<PopUpInsufficientArguments>(-1, CurrencyInGame::Ticket));
        if (multiplayerMenu_UI_Manager) multiplayerMenu_UI_Manager->SearchRivalButtonInteractable(true);
        ShowWaitPanel(false);
    } else {
        ConnectStep();
    }
}

void Realtime_MainMenuManager::ConnectStep() {
    RealtimeClient& client = RealtimeClient::Get();
    if (Settings::Get().realtimeEndpoint.empty()) {
        // As shipped there is no service to race on: the player is told to update.
        Menu().Play_Panel_Action();
        auto message = std::make_shared<PopUpInfoMessage>(Localized("VERSION_UPDATE"), Localized("OOPS"));
        message->confirmAction = WhileAlive(this, [this] { OpenGameStorePage(); });
        EventManager::ShowPopUp(PopUpType::InfoMessage, message);
        ShowWaitPanel(false);
        return;
    }
    // A client that is already connected sends no new notification for this request, so the
    // handler is called directly.
    if (client.State() == RealtimeState::ConnectedToMaster) return OnConnectedToMaster();
    // Remembers that an answer is due. OnConnectedToMaster clears the flag on success, and
    // OnDisconnected reads it to tell a failed connection from a lost one.
    isConnecting = client.Connect();
    if (!isConnecting) {
        Menu().Play_Panel_Action();
        ShowConnectionError();
        ShowWaitPanel(false);
        GameManager::Instance->isMultiplayer = false;
    }
}

void Realtime_MainMenuManager::OpenGameStorePage() {
    Links::OpenStorePage();
}

// The lobby

void Realtime_MainMenuManager::OnConnectedToMaster() {
    isConnecting = false;
    GameManager::Instance->isMultiplayer = true;
    RealtimeClient& client = RealtimeClient::Get();
    client.autoCleanUpPlayerObjects = false;  // the rival's car stays when the rival leaves
    client.backgroundTimeout = 5;
    // The nickname is what the rival sees in the rival-found panel, so it is brought up to date
    // before the search starts.
    if (PilotManager::Instance && client.NickName() != PilotManager::Instance->PilotName()) {
        client.SetNickName(PilotManager::Instance->PilotName());
    }
    Search();
}

void Realtime_MainMenuManager::Search() {
    ChangeLobbyState(MultiplayerState::SearchingForRival);
    ShowWaitPanel(false);
    // The new number makes any retry still pausing for an earlier search give up when it wakes.
    // The other search fields are reset before BeginSearchPass, whose filter and attempt count
    // depend on the range being back at 0.
    ++searchNumber;
    searchCancelled = false;
    searchingForRival = true;
    matchingCarClassRange = 0;
    joinAttempts = 0;
    createdRoom = false;
    if (multiplayerMenu_UI_Manager) multiplayerMenu_UI_Manager->SearchingForRival();
    BeginSearchPass();
    secondsPassedWhileSearchingForRival = 0;
}

// Starts one pass at the current class range. The filter and the attempt count both derive from
// matchingCarClassRange, so the range must be set before the call.
void Realtime_MainMenuManager::BeginSearchPass() {
    sqlLobbyFilter = LobbyFilter(selectedRaceType, SelectedCarClass(), matchingCarClassRange);
    searchingForRivalCount = AttemptsAtRange(matchingCarClassRange);
    AttemptToJoin();
}

void Realtime_MainMenuManager::AttemptToJoin() {
    ++joinAttempts;
    RealtimeClient::Get().JoinRandomRoom({}, GameConstants::MaxPlayersInARace, MatchmakingMode::RandomMatching,
                                         kLobbyName, sqlLobbyFilter);
}

void Realtime_MainMenuManager::OnJoinRandomFailed(int, const std::string&) {
    // A failure that comes in after the search was cancelled, a rival was found or a room was
    // requested must not start another attempt.
    if (!searchingForRival || createdRoom) return;
    // The count includes the attempt that just failed. With timesToSearch at 10, the ranges 0 to 5
    // allow 10, 5, 3, 2, 2 and 1 attempts, 23 in all. Only retries within a range pause, 17 times
    // 0.2 s or about 3.4 s in total besides the replies; widening the range tries again at once.
    if (--searchingForRivalCount > 0) {
        StartRoutine(RetryAfterPause(searchNumber));
    } else if (matchingCarClassRange > kCarClassCount - 1) {
        CreateOwnRoom();
    } else {
        ++matchingCarClassRange;
        BeginSearchPass();
    }
}

Routine Realtime_MainMenuManager::RetryAfterPause(int search) {
    co_yield RealSeconds(searchForRivalInterval);
    // Both tests are needed: the number rejects a pause left over from an earlier search, and the
    // flag rejects one whose search has since ended.
    if (search == searchNumber && searchingForRival) AttemptToJoin();
}

void Realtime_MainMenuManager::CreateOwnRoom() {
    createdRoom = true;
    RealtimeClient::Get().CreateRoom(RoomName(), NewRoomOptions(), kLobbyName);
}

void Realtime_MainMenuManager::OnJoinedRoom() {
    RealtimeClient& client = RealtimeClient::Get();
    // The player may have pressed back while the join was under way; the room is then left before
    // any track or rival is set up.
    if (searchCancelled) return client.LeaveRoom();
    const NetRoom* room = client.CurrentRoom();
    // With more than one player the rival was here first, and no entry notification will name
    // them, so an empty player is passed. Alone in the room, the search goes on until
    // OnPlayerEnteredRoom.
    if (room && room->playerCount > 1) OnRivalFound({});
    int trackId = 0;
    if (room) {
        // The track comes from the room and not from the local sceneID, so that both players race
        // on the one its creator chose. A missing key, or a value that is not a 32-bit integer,
        // leaves trackId at 0.
        if (auto found = room->customProperties.find(kTrackKey); found != room->customProperties.end()) {
            if (const auto* id = std::get_if<std::int32_t>(&found->second)) trackId = *id;
        }
    }
    const int index = GameProgress::GetMultiplayerTrackIndex(trackId);
    GameManager& game = *GameManager::Instance;
    game.selectedTrack_SO = &Database::Instance->multiplayerTracks.at(std::size_t(index));
    game.SetAndSaveNecessaryInfo(game.currentCarIndex);
}

void Realtime_MainMenuManager::OnPlayerEnteredRoom(const NetPlayer& player) {
    if (searchCancelled) return RealtimeClient::Get().LeaveRoom();
    OnRivalFound(player);
}

void Realtime_MainMenuManager::OnRivalFound(const NetPlayer& entered) {
    // Both OnJoinedRoom and OnPlayerEnteredRoom lead here; the flag keeps a second call from
    // starting another countdown.
    if (rivalFound) return;
    ChangeLobbyState(MultiplayerState::RivalFound, secondsPassedWhileSearchingForRival);
    rivalFound = true;
    searchingForRival = false;
    RealtimeClient& client = RealtimeClient::Get();
    const std::vector<NetPlayer> others = client.PlayerListOthers();
    if (multiplayerMenu_UI_Manager) {
        // The room's list of other players is preferred, and `entered` is used when that list is
        // empty.
        multiplayerMenu_UI_Manager->ShowRivalFoundPanel(others.empty() ? entered.nickName : others.front().nickName);
    }
    client.SetLocalPlayerProperties(LocalPlayerProperties());
    StartRoutine(CountDown());
}

// Waits 1 s, then shows 3, 2, 1 and 0 for 1 s each, so loading begins about 5 s after the rival
// was found. OnJoinedRoom has long since set the selected track by then.
Routine Realtime_MainMenuManager::CountDown() {
    co_yield RealSeconds(1);
    for (int shown = 3; shown >= 0; --shown) {
        if (multiplayerMenu_UI_Manager) multiplayerMenu_UI_Manager->SetCountDownText(shown);
        co_yield RealSeconds(1);
    }
    GameManager::Instance->ShowLoadingPanel(true);
    // Lets the frame that shows the loading panel finish before the level load begins.
    co_yield EndOfFrame;
    RealtimeClient& client = RealtimeClient::Get();
    if (!client.IsMasterClient() || !GameManager::Instance->selectedTrack_SO) co_return;
    // Closed before loading, so that nobody can join a race that is already starting.
    client.SetRoomOpen(false);
    client.LoadLevel(GameManager::Instance->selectedTrack_SO->SceneName());
}

void Realtime_MainMenuManager::OnPlayerLeftRoom(const NetPlayer&) {
    // Matters only once a rival was found. The routines are stopped first, since a running
    // countdown would otherwise go on to load the track for a race without a rival.
    if (!rivalFound) return;
    StopAllRoutines();
    GameManager::Instance->LoadMainMenu();
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>("Rival Has Left", "Rival Left"));
}

void Realtime_MainMenuManager::OnDisconnected(DisconnectCause) {
    // Reads and clears the flag in one step, so a later disconnect is not mistaken for a failed
    // connection attempt.
    if (std::exchange(isConnecting, false)) {
        // The service was never reached.
        Menu().Play_Panel_Action();
        ShowConnectionError();
        ShowWaitPanel(false);
    } else if (!disconnectedWillingly && (searchingForRival || rivalFound)) {
        StopAllRoutines();
        searchingForRival = false;
        Menu().Play_Panel_Action();
        ShowConnectionError();
        ChangeLobbyState(MultiplayerState::Disconnected);
    }
    GameManager::Instance->isMultiplayer = false;
    // Reset after every disconnect, or the next real connection loss would be taken for a wanted
    // one.
    disconnectedWillingly = false;
}

void Realtime_MainMenuManager::DisconnectFromRealtime() {
    RealtimeClient& client = RealtimeClient::Get();
    // In this state there is no connection to close. Returning before the flag is set matters,
    // because it would stay on and silence a later loss.
    if (client.State() == RealtimeState::PeerCreated) return;
    disconnectedWillingly = true;
    client.Disconnect();
}

void Realtime_MainMenuManager::ClickOnBack() {
    // Once a rival is found searchingForRival is false, so back no longer cancels anything.
    if (!searchingForRival) return;
    searchingForRival = false;
    searchCancelled = true;
    ++searchNumber;  // a pause between attempts attempts no more
    ChangeLobbyState(MultiplayerState::CancelSearchingForRival, secondsPassedWhileSearchingForRival);
    if (RealtimeClient::Get().InRoom()) RealtimeClient::Get().LeaveRoom();
}

}  // namespace polvera
