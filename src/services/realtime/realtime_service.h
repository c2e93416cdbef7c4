#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/realtime/protocol.h"

namespace polvera::realtime {

/// Session keys of one connection, from the key exchange made when it opens.
struct SessionKeys {
    std::array<std::uint8_t, kKeyBytes> receive{};
    std::array<std::uint8_t, kKeyBytes> send{};
};

/// Seals data with a key and a fresh nonce (the nonce goes first); Open gives nothing for data that was not sealed
/// with that key or was changed.
Bytes Seal(std::span<const std::uint8_t> data, const std::array<std::uint8_t, kKeyBytes>& key);
std::optional<Bytes> Open(std::span<const std::uint8_t> sealed, const std::array<std::uint8_t, kKeyBytes>& key);

/// The rooms, the lobby and the relay of online races, whatever carries the packets: a transport reports
/// connections, packets and disconnections, and the service answers through its hooks. Not thread-safe: one thread
/// drives it.
///
/// The service alone says who sent a relayed message; it passes a message on only to the other players of the
/// sender's room, and drops (and logs) whatever is malformed, comes from outside a room, is a level load not from
/// the master client, or names a view that is not the sender's to speak for.
class RealtimeService {
public:
    using PeerId = std::uint32_t;
    struct Hooks {
        /// Whether a backend session ticket is live.
        std::function<bool(std::string_view ticket)> checkTicket;
        std::function<void(PeerId, const Bytes&, Channel)> send;
        /// Ends the connection after what was sent.
        std::function<void(PeerId)> disconnect;
        /// How long a silent connection is kept.
        std::function<void(PeerId, double seconds)> setTimeout;
        /// One line; never a ticket, a key or a sent text.
        std::function<void(std::string_view)> log;
        /// Seconds on a monotonic clock.
        std::function<double()> now;
    };

    explicit RealtimeService(Hooks hooks, std::uint64_t seed = std::random_device()());
    ~RealtimeService();

    void OnConnect(PeerId peer);
    void OnReceive(PeerId peer, std::span<const std::uint8_t> packet, Channel channel);
    void OnDisconnect(PeerId peer);

    std::size_t RoomCount() const { return rooms.size(); }
    std::size_t DroppedCount() const { return dropped; }

private:
    struct Peer;
    struct Room;

    void Handle(Peer& peer, Hello& message);
    void Handle(Peer& peer, const Ping& message);
    void Handle(Peer& peer, const JoinRandom& message);
    void Handle(Peer& peer, CreateRoom& message);
    void Handle(Peer& peer, const LeaveRoom& message);
    void Handle(Peer& peer, const SetRoomProperties& message);
    void Handle(Peer& peer, const SetRoomOpen& message);
    void Handle(Peer& peer, const SetPlayerProperties& message);
    void Handle(Peer& peer, Instantiate& message);
    void Handle(Peer& peer, Rpc& message);
    void Handle(Peer& peer, Stream& message);
    void Handle(Peer& peer, LoadLevel& message);
    void Handle(Peer& peer, const KeepFor& message);
    void Handle(Peer& peer, const Rename& message);

    void Enter(Peer& peer, Room& room);
    void Leave(Peer& peer);
    Room* RoomOf(const Peer& peer, std::string_view what);
    void Send(const Peer& peer, const Message& message, Channel channel = Channel::Reliable);
    void SendToRoom(const Room& room, const Message& message, const Peer* except, Channel channel);
    void Drop(const Peer& peer, std::string_view why);
    void Refuse(Peer& peer, std::string_view reason);

    Hooks hooks;
    std::mt19937_64 random;
    std::array<std::uint8_t, kKeyBytes> publicKey{};
    std::array<std::uint8_t, kKeyBytes> secretKey{};
    std::unordered_map<PeerId, std::unique_ptr<Peer>> peers;
    std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms;
    std::uint64_t roomCounter = 0;
    std::uint64_t roomsMade = 0;
    std::uint64_t serialTurn = 0;
    std::size_t dropped = 0;
};

}  // namespace polvera::realtime
