#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "game/foundation/enums.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

class MultiplayerMenu_UI_Manager;
class StateMachine_MainMenu;

/// The menu's side of the online race, on the root of the menu's canvas. The multiplayer button runs the connection
/// sequence: internet, backend login, the multiplayer screen, the ticket balance, then the connection. Once the client
/// is connected it searches the lobby for a room of the same race type and a near car class, widening the class range
/// on a fixed schedule, creates its own room when nobody is found, and counts down with the rival until the master
/// client loads the track for both. Everything after the connection step follows the client's notifications alone.
class Realtime_MainMenuManager : public Component {
public:
    static constexpr char kLobbyName[] = "lobby";
    static constexpr char kTrackKey[] = "m";
    static constexpr char kRaceTypeKey[] = "C0";
    static constexpr char kCarClassKey[] = "C1";
    static constexpr char kCarIdKey[] = "CarID";
    static constexpr char kModsKey[] = "Mods";
    static constexpr int kCarClassCount = 5;

    /// The lobby filter: the race type, and the car classes within `range` of `carClass`, clamped to 0 to 5.
    static std::string LobbyFilter(RaceType raceType, int carClass, int range);
    /// Join attempts at a class range: 10, 5, 3, 2, 2 and 1 for the ranges 0 to 5.
    int AttemptsAtRange(int range) const { return timesToSearch / (range + 1); }
    /// The room that a search creates when it has found nobody.
    std::string RoomName() const;
    RoomOptions NewRoomOptions() const;
    /// What the local player publishes once the rival is there: its car and, per modification kind that the car's
    /// save record holds, the chosen one, padded with zeros to the car's number of modification lists.
    NetProperties LocalPlayerProperties() const;

    bool overrideMapId = false;
    /// The track that a created room carries.
    int sceneID = 54;
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;
    Ref<MultiplayerMenu_UI_Manager> multiplayerMenu_UI_Manager;

    bool rivalFound = false;
    bool searchingForRival = false;
    bool disconnectedWillingly = false;
    bool checkingTickets = false;
    /// s of physics steps, while searching.
    float secondsPassedWhileSearchingForRival = 0;
    /// Join attempts left at the current class range.
    int searchingForRivalCount = 0;
    int matchingCarClassRange = 0;
    int timesToSearch = 10;
    /// s of real time between two attempts at the same range.
    float searchForRivalInterval = 0.2f;
    std::string sqlLobbyFilter;
    /// Join attempts of the running search, and whether it ended by creating a room.
    int joinAttempts = 0;
    bool createdRoom = false;

    bool RivalFound() const { return rivalFound; }
    void SelectedRaceType(RaceType raceType) { selectedRaceType = raceType; }
    RaceType SelectedRaceType() const { return selectedRaceType; }

    /// The multiplayer button, and the rematch.
    void StartMultiplayerConnectionSequence();
    /// The search button: reads the tickets and picks the track.
    void Init();
    /// The back button. A running search ends: a room joined or created later is left at once.
    void ClickOnBack();
    void DisconnectFromRealtime();
    void OpenGameStorePage();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    StateMachine_MainMenu& Menu();
    void ShowConnectionError();
    void ShowWaitPanel(bool show);
    void OnInternetChecked(bool isConnected);
    void OnTicketAmountUpdated(int amount);
    void ConnectStep();

    void OnConnectedToMaster();
    void Search();
    void BeginSearchPass();
    void AttemptToJoin();
    void OnJoinRandomFailed(int code, const std::string& message);
    Routine RetryAfterPause(int searchNumber);
    void CreateOwnRoom();
    void OnJoinedRoom();
    void OnPlayerEnteredRoom(const NetPlayer& player);
    void OnPlayerLeftRoom(const NetPlayer& player);
    void OnDisconnected(DisconnectCause cause);
    /// `entered` is the player who came in, when one did.
    void OnRivalFound(const NetPlayer& entered);
    Routine CountDown();

    RaceType selectedRaceType = RaceType::CLASSIC;
    std::string _gameVersion;
    /// Counts the searches begun, so that a pause of an ended search does not attempt again.
    int searchNumber = 0;
    /// The player gave up the search; a room that still comes is left.
    bool searchCancelled = false;
    /// Connect was asked for, and the service has not answered yet.
    bool isConnecting = false;
};

}  // namespace polvera
