#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/realtime/wire.h"

namespace polvera::realtime {

/// Raised whenever a message changes its form; a client of another version is refused.
inline constexpr std::uint16_t kProtocolVersion = 1;
inline constexpr std::size_t kKeyBytes = 32;
using PublicKey = std::array<std::uint8_t, kKeyBytes>;

/// ENet channels: everything but the streamed values is reliable and ordered.
enum class Channel : std::uint8_t { Reliable = 0, Stream = 1 };
inline constexpr std::size_t kChannelCount = 2;

/// A view id belongs to the actor whose number times this it is above: actor 2 owns 2001 … 2999.
inline constexpr std::int32_t kViewsPerActor = 1000;
inline constexpr bool OwnsView(int actor, std::int32_t viewId) {
    return actor > 0 && viewId > actor * kViewsPerActor && viewId < (actor + 1) * kViewsPerActor;
}

/// Why a join or a creation failed, as JoinRandomFailed and CreateRoomFailed pass it on.
enum class FailCode : std::int32_t { NoMatch = 1, BadFilter = 2, NameTaken = 3, NotReady = 4, BadOptions = 5 };

enum class Target : std::uint8_t { All = 0, Others = 1 };

/// Which of the matching rooms a random join takes: the fullest (then the oldest), each in turn, or any.
enum class Matching : std::uint8_t { FillRoom = 0, Serial = 1, Random = 2 };

struct PlayerRecord {
    std::int32_t actor = 0;
    std::string nickName;
    NetProperties properties;
};

// --- from a client to the service

struct Hello {
    std::uint16_t version = kProtocolVersion;
    std::string nickName;
    std::string ticket;
    PublicKey publicKey{};
    /// How long the client may stay silent, in the background, before its connection is given up.
    std::uint16_t timeoutSeconds = 60;
};
struct Ping {
    double clientTime = 0;
};
struct JoinRandom {
    NetProperties expected;
    std::int32_t expectedMaxPlayers = 0;
    Matching matching = Matching::Random;
    std::string lobby;
    std::string filter;
};
struct CreateRoom {
    std::string name;
    std::int32_t maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties properties;
    std::vector<std::string> lobbyListed;
    std::string lobby;
};
struct LeaveRoom {};
struct SetRoomProperties {
    NetProperties properties;
    NetProperties expected;
};
struct SetRoomOpen {
    bool isOpen = true;
};
struct SetPlayerProperties {
    NetProperties properties;
};
/// Relayed: the service fills in `sender`, whatever the client wrote there.
struct Instantiate {
    std::int32_t sender = 0;
    std::int32_t viewId = 0;
    std::string resource;
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    std::int32_t group = 0;
};
/// A remote call; when `sealed` is not empty it holds the method and arguments encrypted, and `method` and `args` are
/// empty.
struct Rpc {
    std::int32_t sender = 0;
    std::int32_t viewId = 0;
    Target target = Target::Others;
    double sentTime = 0;
    std::string method;
    std::vector<NetValue> args;
    Bytes sealed;
};
struct Stream {
    std::int32_t sender = 0;
    std::int32_t viewId = 0;
    double sentTime = 0;
    std::vector<NetValue> values;
};
struct LoadLevel {
    std::int32_t sender = 0;
    std::string scene;
};

/// A new background time-out, as for the greeting's.
struct KeepFor {
    std::uint16_t timeoutSeconds = 60;
};
/// A new nickname, as for the greeting's.
struct Rename {
    std::string nickName;
};

// --- from the service to a client

struct Welcome {
    PublicKey publicKey{};
    double serverTime = 0;
};
struct Refused {
    std::string reason;
};
struct Pong {
    double clientTime = 0;
    double serverTime = 0;
};
struct JoinFailed {
    bool creating = false;
    FailCode code = FailCode::NoMatch;
    std::string message;
};
struct Joined {
    std::string name;
    std::int32_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties properties;
    std::int32_t localActor = 0;
    std::int32_t masterActor = 0;
    std::vector<PlayerRecord> players;  // everyone, the local player too
};
struct Left {};
struct PlayerEntered {
    PlayerRecord player;
};
struct PlayerLeft {
    std::int32_t actor = 0;
    std::int32_t masterActor = 0;
};
struct RoomChanged {
    NetProperties properties;
};
struct RoomOpenChanged {
    bool isOpen = true;
};
struct PlayerChanged {
    std::int32_t actor = 0;
    NetProperties properties;
};
struct PlayerRenamed {
    std::int32_t actor = 0;
    std::string nickName;
};

using Message =
    std::variant<Hello, Ping, JoinRandom, CreateRoom, LeaveRoom, SetRoomProperties, SetRoomOpen, SetPlayerProperties,
                 Instantiate, Rpc, Stream, LoadLevel, Welcome, Refused, Pong, JoinFailed, Joined, Left, PlayerEntered,
                 PlayerLeft, RoomChanged, RoomOpenChanged, PlayerChanged, KeepFor, Rename, PlayerRenamed>;

/// The packet of a message; empty when something in it is over a limit.
Bytes Encode(const Message& message);
/// The message of a packet, or nothing when the packet is malformed in any way, has bytes left over, or is too long.
std::optional<Message> Decode(std::span<const std::uint8_t> packet);

/// The method and arguments of a call, in the form that is sealed for the wire.
Bytes EncodeCall(std::string_view method, std::span<const NetValue> args);
bool DecodeCall(std::span<const std::uint8_t> data, std::string& method, std::vector<NetValue>& args);

}  // namespace polvera::realtime
