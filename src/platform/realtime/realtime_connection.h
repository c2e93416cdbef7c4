#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/realtime_client.h"
#include "services/realtime/protocol.h"
#include "services/realtime/realtime_service.h"

struct _ENetHost;
struct _ENetPeer;

namespace polvera {

/// What a RealtimeConnection reports, from inside its Poll.
class RealtimeListener {
public:
    virtual ~RealtimeListener() = default;
    virtual void OnConnected() {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnJoinFailed(bool /*creating*/, int /*code*/, const std::string& /*message*/) {}
    virtual void OnJoined() {}
    virtual void OnLeft() {}
    virtual void OnPlayerEntered(const NetPlayer&) {}
    virtual void OnPlayerLeft(const NetPlayer&) {}
    virtual void OnMasterSwitched(const NetPlayer&) {}
    virtual void OnRoomProperties(const NetProperties&) {}
    virtual void OnPlayerProperties(const NetPlayer&, const NetProperties&) {}
    virtual void OnInstantiate(const realtime::Instantiate&, const NetMessageInfo&) {}
    virtual void OnRpc(int /*viewId*/, const std::string& /*method*/, const std::vector<NetValue>&,
                       const NetMessageInfo&) {}
    virtual void OnStream(int /*viewId*/, std::vector<NetValue>&, const NetMessageInfo&) {}
    virtual void OnLoadLevel(const std::string& /*scene*/, const NetMessageInfo&) {}
};

/// One connection to the real-time service: the ENet client, the greeting and key exchange, the shared clock, the
/// state of the room and the messages of the protocol. A plain object, so a process may hold several. Poll never
/// waits; the listener hears everything from inside it.
class RealtimeConnection {
public:
    explicit RealtimeConnection(RealtimeListener& listener);
    ~RealtimeConnection();
    RealtimeConnection(const RealtimeConnection&) = delete;
    RealtimeConnection& operator=(const RealtimeConnection&) = delete;

    /// Starts connecting to "host:port"; false when the endpoint cannot be read or a connection is open already.
    /// The ticket is sent once, in the greeting, and never logged.
    bool Open(std::string_view endpoint, std::string_view nickName, std::string ticket, double timeoutSeconds);
    /// Closes at once; OnDisconnected(DisconnectByClient) follows in the next Poll when there was a connection.
    void Close();
    /// Services the connection without waiting and delivers what arrived.
    void Poll();
    /// Takes one packet as though it had come from the service; what is malformed is dropped and logged.
    void Handle(std::span<const std::uint8_t> packet);

    RealtimeState State() const { return state; }
    bool IsOpen() const { return peer != nullptr; }
    /// The service's clock as this connection estimates it.
    double Time() const;
    /// The round trip of the best sample the clock is set by; 0 before any.
    double RoundTrip() const { return bestRoundTrip; }

    void JoinRandomRoom(const NetProperties& expected, int expectedMaxPlayers, std::string_view lobby,
                        std::string_view filter, MatchmakingMode mode = MatchmakingMode::RandomMatching);
    void CreateRoom(std::string_view name, const RoomOptions& options, std::string_view lobby);
    void LeaveRoom();
    void SetRoomProperties(const NetProperties& properties, const NetProperties& expected);
    void SetRoomOpen(bool open);
    void SetPlayerProperties(const NetProperties& properties);
    /// Once connected, the service and the room hear of the new name too.
    void SetNickName(std::string_view name);
    /// How long the connection survives without a word from the other end, as while the application is paused.
    void SetTimeout(double seconds);
    void SendInstantiate(int viewId, std::string_view resource, Vec3 position, Quat rotation, int group);
    void SendRpc(int viewId, std::string_view method, RpcTarget target, const std::vector<NetValue>& args,
                 bool encrypt);
    void SendStream(int viewId, const std::vector<NetValue>& values);
    void SendLoadLevel(std::string_view scene);

    bool InRoom() const { return state == RealtimeState::Joined || state == RealtimeState::Leaving; }
    const NetRoom* Room() const { return InRoom() ? &room : nullptr; }
    const NetPlayer& Local() const { return local; }
    std::vector<NetPlayer> Others() const;
    bool IsMaster() const { return InRoom() && local.isMasterClient; }

    /// Holds the relayed messages (placements, calls, streams, level loads) while this says so, and delivers them in
    /// order once it no longer does: while a scene is loading they would land in the scene on its way out.
    std::function<bool()> holdRelayed;

private:
    void Send(const realtime::Message& message, realtime::Channel channel = realtime::Channel::Reliable);
    void Dispatch(realtime::Message& message);
    void Relay(realtime::Message& message);
    void Connected();
    void Finish(DisconnectCause cause);
    /// Drops the host and everything known of the room, with no word to anyone.
    void Forget();
    void SamplePong(const realtime::Pong& pong);
    NetPlayer* Player(int actor);
    NetMessageInfo InfoFrom(int sender, double time);
    void SetMaster(int actor);
    bool Holding() const { return holdRelayed && holdRelayed(); }

    RealtimeListener& listener;
    _ENetHost* host = nullptr;
    _ENetPeer* peer = nullptr;
    std::future<std::optional<std::pair<std::uint32_t, std::uint16_t>>> resolving;
    RealtimeState state = RealtimeState::PeerCreated;
    DisconnectCause pendingCause = DisconnectCause::None;
    bool pendingDisconnect = false;
    std::string ticket;
    double timeoutSeconds = 60;

    std::array<std::uint8_t, realtime::kKeyBytes> publicKey{};
    std::array<std::uint8_t, realtime::kKeyBytes> secretKey{};
    realtime::SessionKeys keys;

    double offset = 0;
    bool haveOffset = false;
    double bestRoundTrip = 0;
    struct ClockSample {
        double roundTrip;
        double offset;
    };
    std::deque<ClockSample> samples;
    double nextPing = 0;
    int quickPings = 0;

    NetPlayer local{.isLocal = true};
    NetRoom room;
    std::map<int, NetPlayer> others;
    std::deque<realtime::Message> held;
    /// Answers this end gives itself, such as a join asked for at the wrong moment; heard in the next Poll.
    std::vector<std::function<void()>> answers;
};

}  // namespace polvera
