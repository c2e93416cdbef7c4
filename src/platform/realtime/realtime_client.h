#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "services/realtime/net_value.h"

namespace polvera {

/// One player of the current room as this client knows it.
struct NetPlayer {
    /// The player's number within the room, from 1; 0 for nobody.
    int actorNumber = 0;
    std::string nickName;
    NetProperties customProperties;
    bool isLocal = false;
    bool isMasterClient = false;
};

struct RoomOptions {
    int maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties customRoomProperties;
    /// The properties that the lobby shows and a filter may name, in this order.
    std::vector<std::string> customRoomPropertiesForLobby;
};

struct NetRoom {
    std::string name;
    int maxPlayers = 0;
    int playerCount = 0;
    bool isOpen = true;
    NetProperties customProperties;
};

enum class RealtimeState { PeerCreated, ConnectingToMaster, ConnectedToMaster, Joining, Joined, Leaving, Disconnected };
enum class DisconnectCause { None, DisconnectByClient, ServerTimeout, ClientTimeout, ConnectFailed, Refused };
enum class RpcTarget { All, Others };
enum class MatchmakingMode { FillRoom, SerialMatching, RandomMatching };

/// Who sent a remote call or a streamed value, as the service says, and when by the shared clock.
struct NetMessageInfo {
    NetPlayer sender;
    double sentServerTime = 0;
};

class NetworkView;

/// The game's end of the connection over which online races are run: a lobby of rooms matched by a filter on their
/// properties, rooms with properties and a write that holds only while a property keeps an expected value, player
/// properties, objects placed through the network, remote calls, streamed values and a clock shared by the room.
///
/// Nothing waits: the operations send and return, and what the service answers raises the events below in a later
/// Update, on the main thread. With no endpoint in the settings, Connect does nothing and answers false.
class RealtimeClient : public Service<RealtimeClient> {
public:
    RealtimeClient();
    ~RealtimeClient();

    /// Once a frame, before the scene's frame: services the connection, delivers what arrived and streams the
    /// observed values of this client's views when they are due.
    void Update();

    // --- connection
    LogLevel logLevel = LogLevel::Error;
    /// Clients of a room load the level that the master client loads.
    bool automaticallySyncScene = false;
    bool autoJoinLobby = true;
    /// Objects of a player who leaves are destroyed on the other clients.
    bool autoCleanUpPlayerObjects = true;
    /// How long the connection survives while the application is in the background.
    float backgroundTimeout = 60;  // s
    int sendRate = 30;             // packets a second
    int serializationRate = 10;    // streamed values a second

    /// Opens the connection to the endpoint of the settings with the backend's session ticket. False, and nothing
    /// happens, when there is no endpoint or no session.
    bool Connect();
    /// Connect to this "host:port" with this session ticket, for tools and tests that bring their own.
    bool ConnectTo(std::string_view endpoint, std::string ticket);
    /// Harmless when there is no connection; raises Disconnected(DisconnectByClient) when there was one.
    void Disconnect();
    RealtimeState State() const;
    bool IsConnected() const;
    /// Connected and not between two states.
    bool IsConnectedAndReady() const;
    void SetNickName(std::string_view name);
    const std::string& NickName() const;
    /// The shared clock: the service's time in seconds, the same on every client to a few milliseconds.
    double Time() const;

    // --- matchmaking (SQL-type lobby)
    void JoinRandomRoom(const NetProperties& expectedProperties, int expectedMaxPlayers, MatchmakingMode mode,
                        std::string_view lobbyName, std::string_view sqlLobbyFilter);
    void CreateRoom(std::string_view roomName, const RoomOptions& options, std::string_view lobbyName);
    void LeaveRoom();
    bool InRoom() const;
    /// Null outside a room.
    const NetRoom* CurrentRoom() const;
    /// Asks the room to take these values. With `expected`, only while each of those keys still holds that value
    /// (an absent key expects the property to be unset). Accepted changes raise RoomPropertiesUpdate everywhere.
    void SetRoomProperties(const NetProperties& properties, const NetProperties& expected = {});
    void SetRoomOpen(bool open);

    const NetPlayer& LocalPlayer() const;
    std::vector<NetPlayer> PlayerListOthers() const;
    void SetLocalPlayerProperties(const NetProperties& properties);
    bool IsMasterClient() const;

    /// On the master client: loads the scene here and, with automaticallySyncScene, on every client of the room.
    void LoadLevel(std::string_view sceneName);
    /// Only these scenes are loaded on another client's word; set by the game.
    std::function<bool(std::string_view sceneName)> acceptsScene;
    /// Only these templates are placed on another client's word; set by the game.
    std::function<bool(std::string_view resourceName)> acceptsResource;

    /// Makes the stored template here, owned by this client, and a copy of it on every other client of the room. The
    /// template's root carries a NetworkView.
    SceneObject& Instantiate(std::string_view resourceName, Vec3 position, Quat rotation, int group);

    // --- notifications
    Event<> ConnectedToMaster;
    Event<int /*code*/, const std::string& /*message*/> JoinRandomFailed;
    Event<int, const std::string&> CreateRoomFailed;
    Event<> JoinedRoom;
    Event<> LeftRoom;
    Event<const NetPlayer&> PlayerEnteredRoom;
    Event<const NetPlayer&> PlayerLeftRoom;
    Event<const NetPlayer&> MasterClientSwitched;
    Event<const NetProperties&> RoomPropertiesUpdate;
    Event<const NetPlayer&, const NetProperties&> PlayerPropertiesUpdate;
    Event<DisconnectCause> Disconnected;

    /// For the views of the scene; not for game code.
    void Register(NetworkView& view);
    void Unregister(NetworkView& view);
    void SendRpc(const NetworkView& view, std::string_view method, RpcTarget target, const std::vector<NetValue>& args,
                 bool encrypt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace polvera
