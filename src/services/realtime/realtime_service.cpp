/*
 * Runs the rooms and relays messages between their players. A packet enters through OnReceive, is
 * decoded, checked against the peer's state and passed by type to a Handle overload; answers leave
 * through the hooks. A peer must first send a Hello, which checks its ticket and derives its
 * session keys. The two maps own peers and rooms, which point at each other with raw pointers, so
 * Enter and Leave must change both sides together. Relayed messages get their sender number from
 * the service, and a sealed call is opened and sealed again for each receiver.
 */
#include "services/realtime/realtime_service.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <cmath>

#include "services/realtime/lobby_filter.h"

namespace polvera::realtime {

namespace {

// Also the size given to a room whose creator asks for 0 players.
constexpr int kMaxRoomPlayers = 64;
/// How far before the service's clock a streamed value may say it was sent.
constexpr double kMaxStreamAge = 5;

}  // namespace

// The result is the nonce (24 bytes), the authentication tag (16) and the ciphertext, so 10 bytes
// of data give 50.
Bytes Seal(std::span<const std::uint8_t> data, const std::array<std::uint8_t, kKeyBytes>& key) {
    Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + data.size());
    // A nonce must not repeat under one key. At 24 random bytes a repeat is too unlikely to
    // matter, so no counter has to be kept.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, data.data(), data.size(), sealed.data(),
                          key.data());
    return sealed;
}

std::optional<Bytes> Open(std::span<const std::uint8_t> sealed, const std::array<std::uint8_t, kKeyBytes>& key) {
    // Must come before the subtraction below, which is unsigned and would wrap to a huge size.
    // Exactly 40 bytes can still open, to empty data, which is not the same as nullopt.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    Bytes data(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(data.data(), sealed.data() + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(), key.data()) != 0)
        return std::nullopt;
    return data;
}

// A connection starts with both flags false and ends its greeting with one of them set. The actor
// number is 0 exactly while room is null.
struct RealtimeService::Peer {
    PeerId id = 0;
    bool welcomed = false;
    bool refused = false;
    std::string nickName;
    NetProperties properties;
    SessionKeys keys;
    Room* room = nullptr;
    std::int32_t actor = 0;
};

// Exists from CreateRoom until its last member leaves, so between two messages it has at least one
// member and masterActor names one of them.
struct RealtimeService::Room {
    std::uint64_t made = 0;  // the order of creation
    std::string name;
    std::string lobby;
    int maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    NetProperties properties;
    std::vector<std::string> lobbyListed;
    std::vector<Peer*> members;  // in the order they came
    // Only goes up, so a number is not given again in the same room after its player leaves.
    std::int32_t nextActor = 1;
    std::int32_t masterActor = 0;
    // View id to the actor that placed it. A view counts as existing only while it has an entry
    // here.
    std::map<std::int32_t, std::int32_t> viewOwners;
    std::vector<Instantiate> placed;  // for players who come later

    // The part of the properties that a lobby filter may see. A listed key that the room has not
    // set is left out: with two keys listed and one set, the result has one entry.
    NetProperties Listed() const {
        NetProperties listed;
        for (const std::string& key : lobbyListed)
            if (const auto found = properties.find(key); found != properties.end()) listed.insert(*found);
        return listed;
    }
};

RealtimeService::RealtimeService(Hooks hooks, std::uint64_t seed) : hooks(std::move(hooks)), random(seed) {
    // Must precede any other libsodium call. It returns 1 when the library is already started, so
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
    // One key pair serves all connections of this object; each greeting combines it with the
    // client's public key into separate session keys.
    crypto_kx_keypair(publicKey.data(), secretKey.data());
}

RealtimeService::~RealtimeService() {
    // Unlike a plain memset just before the object dies, this wipe is not optimized away.
    sodium_memzero(secretKey.data(), secretKey.size());
}

// The Peer keeps its address until OnDisconnect, which Room::members relies on.
void RealtimeService::OnConnect(PeerId id) {
    auto peer = std::make_unique<Peer>();
    peer->id = id;
    peers[id] = std::move(peer);
}

void RealtimeService::OnDisconnect(PeerId id) {
    const auto found = peers.find(id);
    if (found == peers.end()) return;
    // Has to come before the erase, or the room would keep a pointer to a destroyed Peer.
    Leave(*found->second);
    peers.erase(found);
}

void RealtimeService::OnReceive(PeerId id, std::span<const std::uint8_t> packet, Channel channel) {
    const auto found = peers.find(id);
    if (found == peers.end()) return;
    Peer& peer = *found->second;
    // The connection stays open until the refusal is delivered; what arrives meanwhile is ignored
    // without being counted.
    if (peer.refused) return;
    std::optional<Message> message = Decode(packet);
    if (!message) return Drop(peer, "a malformed message");
    const bool isHello = std::holds_alternative<Hello>(*message);
    // Equal values are the two wrong cases: a Hello when already welcomed, or anything else when
    // not yet welcomed.
    if (isHello == peer.welcomed) return Drop(peer, isHello ? "a second greeting" : "a message before the greeting");
    // Stream messages must use the stream channel and all others the reliable one; a mismatch
    // either way is dropped.
    if ((channel == Channel::Stream) != std::holds_alternative<Stream>(*message))
        return Drop(peer, "a message on the wrong channel");
    std::visit(
        [this, &peer](auto& each) {
            // The choice is made at compile time: a message type with no Handle overload, such as
            // Pong, ends in Drop. Adding an overload therefore also lets clients send that type.
            if constexpr (requires { Handle(peer, each); }) {
                Handle(peer, each);
            } else {
                Drop(peer, "a message that only the service sends");
            }
        },
        *message);
}

void RealtimeService::Send(const Peer& peer, const Message& message, Channel channel) {
    const Bytes packet = Encode(message);
    // An empty encoding means that the message is over the protocol's limits, so nothing is sent.
    if (packet.empty()) {
        if (hooks.log) hooks.log(fmt::format("realtime: a message for peer {} is over the limits", peer.id));
        return;
    }
    hooks.send(peer.id, packet, channel);
}

void RealtimeService::SendToRoom(const Room& room, const Message& message, const Peer* except, Channel channel) {
    // Encoded once, and the same bytes go to each member. A null except leaves nobody out.
    const Bytes packet = Encode(message);
    if (packet.empty()) return;
    for (const Peer* member : room.members)
        if (member != except) hooks.send(member->id, packet, channel);
}

// Discards one message, not the connection: the peer stays and is not told.
void RealtimeService::Drop(const Peer& peer, std::string_view why) {
    ++dropped;
    if (hooks.log) hooks.log(fmt::format("realtime: dropped {} from peer {}", why, peer.id));
}

void RealtimeService::Refuse(Peer& peer, std::string_view reason) {
    if (hooks.log) hooks.log(fmt::format("realtime: refused peer {}: {}", peer.id, reason));
    // The reason is sent before the disconnect is asked for, since the hook ends the connection
    // only after what was sent.
    Send(peer, Refused{std::string(reason)});
    peer.refused = true;
    hooks.disconnect(peer.id);
}

// Gives null after dropping the message, so a caller must return on null without reporting it
// again.
RealtimeService::Room* RealtimeService::RoomOf(const Peer& peer, std::string_view what) {
    if (!peer.room) Drop(peer, fmt::format("{} from outside a room", what));
    return peer.room;
}

void RealtimeService::Handle(Peer& peer, Hello& message) {
    if (message.version != kProtocolVersion) return Refuse(peer, "this version of the game is not served");
    // Without a checkTicket hook no ticket counts as valid, so nobody gets in.
    if (!hooks.checkTicket || !hooks.checkTicket(message.ticket)) return Refuse(peer, "no valid session");
    sodium_memzero(message.ticket.data(), message.ticket.size());
    // The client derives the same two keys with the roles swapped, so its send key is our receive
    // key. The call fails for a public key that libsodium does not accept.
    if (crypto_kx_server_session_keys(peer.keys.receive.data(), peer.keys.send.data(), publicKey.data(),
                                      secretKey.data(), message.publicKey.data()) != 0)
        return Refuse(peer, "the key exchange failed");
    peer.welcomed = true;
    // Goes through the KeepFor handler so that the same bounds apply to the greeting's timeout.
    Handle(peer, KeepFor{message.timeoutSeconds});
    peer.nickName = std::move(message.nickName);
    // The client needs this public key to derive its own session keys.
    Send(peer, Welcome{.publicKey = publicKey, .serverTime = hooks.now()});
}

void RealtimeService::Handle(Peer& peer, const KeepFor& message) {
    // Requests are held to between 2 and 120 seconds: 0.5 becomes 2 and 600 becomes 120.
    if (hooks.setTimeout) hooks.setTimeout(peer.id, std::clamp<double>(message.timeoutSeconds, 2, 120));
}

void RealtimeService::Handle(Peer& peer, const Rename& message) {
    peer.nickName = message.nickName;
    // The sender is told as well. Outside a room the name is only stored, and others see it at the
    // next Enter.
    if (peer.room) SendToRoom(*peer.room, PlayerRenamed{peer.actor, peer.nickName}, nullptr, Channel::Reliable);
}

void RealtimeService::Handle(Peer& peer, const Ping& message) {
    // The client's own time comes back unchanged, so it can work out the round trip while the
    // service remembers nothing about the ping.
    Send(peer, Pong{.clientTime = message.clientTime, .serverTime = hooks.now()});
}

void RealtimeService::Handle(Peer& peer, const JoinRandom& message) {
    const auto fail = [&](FailCode code, std::string text) {
        Send(peer, JoinFailed{.creating = false, .code = code, .message = std::move(text)});
    };
    if (peer.room) return fail(FailCode::NotReady, "already in a room");
    const std::optional<LobbyFilter> filter = LobbyFilter::Parse(message.filter);
    if (!filter) return fail(FailCode::BadFilter, "the lobby filter cannot be read");
    std::vector<Room*> matches;
    for (const auto& [name, room] : rooms) {
        if (!room->isOpen || !room->isVisible || int(room->members.size()) >= room->maxPlayers) continue;
        if (room->lobby != message.lobby) continue;
        // An expected size of 0 accepts rooms of any size.
        if (message.expectedMaxPlayers > 0 && room->maxPlayers != message.expectedMaxPlayers) continue;
        // Compared with all the room's properties, while the filter below sees only the listed
        // ones. An empty expected set passes.
        const bool expected = std::ranges::all_of(message.expected, [&room](const auto& entry) {
            const auto found = room->properties.find(entry.first);
            return found != room->properties.end() && found->second == entry.second;
        });
        if (expected && filter->Matches(room->Listed())) matches.push_back(room.get());
    }
    if (matches.empty()) return fail(FailCode::NoMatch, "no open room matches");
    // The map is in name order, where "room 10" comes before "room 2". Sorting by made puts the
    // oldest first, for the default choice and for the serial turns.
    std::ranges::sort(matches, {}, &Room::made);
    Room* chosen = matches.front();
    switch (message.matching) {
        case Matching::FillRoom:
            // The bitwise not reverses the order of made, so a lower number wins a tie. Of 3
            // members made 5th, 3 made 2nd and 2 made 1st, the second is chosen.
            chosen = *std::ranges::max_element(matches, std::less<>(), [](const Room* room) {
                return std::pair(room->members.size(), ~room->made);  // the fullest, then the oldest
            });
            break;
        // The turn is shared by all requests: over three matches, turns 0, 1, 2, 3 pick rooms 0,
        // 1, 2, 0.
        case Matching::Serial: chosen = matches[serialTurn++ % matches.size()]; break;
        case Matching::Random:
            // The upper bound is inclusive, hence the minus 1; matches is known not to be empty
            // here.
            chosen = matches[std::uniform_int_distribution<std::size_t>(0, matches.size() - 1)(random)];
            break;
    }
    Enter(peer, *chosen);
}

void RealtimeService::Handle(Peer& peer, CreateRoom& message) {
    const auto fail = [&](FailCode code, std::string text) {
        Send(peer, JoinFailed{.creating = true, .code = code, .message = std::move(text)});
    };
    if (peer.room) return fail(FailCode::NotReady, "already in a room");
    if (message.maxPlayers < 0 || message.maxPlayers > kMaxRoomPlayers)
        return fail(FailCode::BadOptions, "too many players for a room");
    // Noted before the move below, which leaves message.name with no dependable content.
    const bool named = !message.name.empty();
    // An unnamed room takes the next free number. If a client has already named a room "room 1",
    // the counter moves on to "room 2".
    std::string name = std::move(message.name);
    while (!named && (name.empty() || rooms.contains(name))) name = fmt::format("room {}", ++roomCounter);
    // Only a name chosen by the client can fail here, as the loop above ends on a free one.
    if (rooms.contains(name)) return fail(FailCode::NameTaken, "a room of that name exists");
    auto room = std::make_unique<Room>();
    room->made = ++roomsMade;
    room->name = name;
    room->lobby = std::move(message.lobby);
    room->maxPlayers = message.maxPlayers == 0 ? kMaxRoomPlayers : message.maxPlayers;
    room->isOpen = message.isOpen;
    room->isVisible = message.isVisible;
    // An empty value stands for a missing key, so it is not stored.
    for (auto& [key, value] : message.properties)
        if (!std::holds_alternative<std::monostate>(value)) room->properties.emplace(key, std::move(value));
    room->lobbyListed = std::move(message.lobbyListed);
    // The map key must equal Room::name, because Leave erases the room by that name.
    Room& placed = *rooms.emplace(std::move(name), std::move(room)).first->second;
    Enter(peer, placed);
}

void RealtimeService::Enter(Peer& peer, Room& room) {
    peer.room = &room;
    peer.actor = room.nextActor++;
    if (room.members.empty()) room.masterActor = peer.actor;
    // Done before the player list is built, so the newcomer finds itself in its own Joined.
    room.members.push_back(&peer);
    Joined joined{.name = room.name,
                  .maxPlayers = room.maxPlayers,
                  .isOpen = room.isOpen,
                  .isVisible = room.isVisible,
                  .properties = room.properties,
                  .localActor = peer.actor,
                  .masterActor = room.masterActor};
    for (const Peer* member : room.members)
        joined.players.push_back({member->actor, member->nickName, member->properties});
    // Joined goes first and the placed objects last. The reliable channel keeps that order, so the
    // client knows the room and its players before it is given their objects.
    Send(peer, joined);
    SendToRoom(room, PlayerEntered{{peer.actor, peer.nickName, peer.properties}}, &peer, Channel::Reliable);
    for (const Instantiate& each : room.placed) Send(peer, each);
}

void RealtimeService::Leave(Peer& peer) {
    Room* room = peer.room;
    // Does nothing outside a room, so OnDisconnect may call it for any peer.
    if (!room) return;
    std::erase(room->members, &peer);
    peer.room = nullptr;
    // The number is still needed below, after the peer itself has been reset.
    const std::int32_t actor = std::exchange(peer.actor, 0);
    if (room->members.empty()) {
        // Destroys the Room, so the pointer must not be used after this.
        rooms.erase(room->name);
        return;
    }
    // With the leaver's views gone, calls on them are dropped and later players are not sent them.
    std::erase_if(room->viewOwners, [actor](const auto& entry) { return entry.second == actor; });
    std::erase_if(room->placed, [actor](const Instantiate& each) { return each.sender == actor; });
    // Mastership passes to the member who has been here longest: if 1 leads 2 and 3 and leaves, 2
    // takes over. The leaver is already out of members, so it cannot be picked.
    if (room->masterActor == actor) room->masterActor = room->members.front()->actor;
    SendToRoom(*room, PlayerLeft{.actor = actor, .masterActor = room->masterActor}, nullptr, Channel::Reliable);
}

void RealtimeService::Handle(Peer& peer, const LeaveRoom&) {
    if (!RoomOf(peer, "a leave")) return;
    Leave(peer);
    // Answers the leaver alone, who is no longer a member and so gets no PlayerLeft.
    Send(peer, Left{});
}

namespace {

/// Applies changes to properties: an empty value removes its key. False, and nothing changed, when the result would
/// be more than a message can carry.
bool ApplyProperties(NetProperties& properties, const NetProperties& changes) {
    NetProperties result = properties;
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            result.erase(key);
        } else {
            result.insert_or_assign(key, value);
        }
    }
    // Counted after all changes, so at the limit one message may remove a key and add another.
    if (result.size() > kMaxProperties) return false;
    properties = std::move(result);
    return true;
}

}  // namespace

void RealtimeService::Handle(Peer& peer, const SetRoomProperties& message) {
    Room* room = RoomOf(peer, "a room property write");
    if (!room) return;
    // Makes the write conditional; an empty expected value demands that the key is absent. If two
    // players both write a key on the condition that it is absent, the first succeeds and the
    // second fails here.
    const bool holds = std::ranges::all_of(message.expected, [room](const auto& entry) {
        const auto found = room->properties.find(entry.first);
        if (std::holds_alternative<std::monostate>(entry.second)) return found == room->properties.end();
        return found != room->properties.end() && found->second == entry.second;
    });
    if (!holds) {
        if (hooks.log) hooks.log(fmt::format("realtime: a conditional write of actor {} no longer held", peer.actor));
        return;
    }
    if (!ApplyProperties(room->properties, message.properties)) return Drop(peer, "too many room properties");
    // Only the changes are sent, and the writer gets them too, which tells it that the write took
    // effect.
    SendToRoom(*room, RoomChanged{message.properties}, nullptr, Channel::Reliable);
}

void RealtimeService::Handle(Peer& peer, const SetRoomOpen& message) {
    Room* room = RoomOf(peer, "a change of the open flag");
    if (!room) return;
    room->isOpen = message.isOpen;
    SendToRoom(*room, RoomOpenChanged{message.isOpen}, nullptr, Channel::Reliable);
}

void RealtimeService::Handle(Peer& peer, const SetPlayerProperties& message) {
    // Works outside a room as well: the properties belong to the peer and go with it from room to
    // room.
    if (!ApplyProperties(peer.properties, message.properties)) return Drop(peer, "too many player properties");
    if (peer.room) SendToRoom(*peer.room, PlayerChanged{peer.actor, message.properties}, nullptr, Channel::Reliable);
}

void RealtimeService::Handle(Peer& peer, Instantiate& message) {
    Room* room = RoomOf(peer, "an instantiation");
    if (!room) return;
    // The id must be one that OwnsView grants this actor, and must not already be in use.
    if (!OwnsView(peer.actor, message.viewId) || room->viewOwners.contains(message.viewId))
        return Drop(peer, fmt::format("an instantiation of view {}, not the sender's", message.viewId));
    // Set before the copy is stored, because Leave finds a player's placed objects by this field.
    message.sender = peer.actor;
    room->viewOwners[message.viewId] = peer.actor;
    room->placed.push_back(message);
    SendToRoom(*room, message, &peer, Channel::Reliable);
}

void RealtimeService::Handle(Peer& peer, Rpc& message) {
    Room* room = RoomOf(peer, "a remote call");
    if (!room) return;
    // A call may be made on any object of the room, a rival's copy too; only objects that exist are called.
    if (!room->viewOwners.contains(message.viewId))
        return Drop(peer, fmt::format("a call on the unknown view {}", message.viewId));
    message.sender = peer.actor;
    message.sentTime = hooks.now();
    // An empty sealed part marks a plain call, which everyone can be sent in the same form.
    if (message.sealed.empty()) return SendToRoom(*room, message, &peer, Channel::Reliable);

    std::optional<Bytes> call = Open(message.sealed, peer.keys.receive);
    std::string method;
    std::vector<NetValue> args;
    // A sealed call must leave the plain method and arguments empty. Decoding serves only as a
    // check here; the opened bytes themselves are passed on.
    if (!call || !message.method.empty() || !message.args.empty() || !DecodeCall(*call, method, args))
        return Drop(peer, "an encrypted call that does not open");
    for (const Peer* member : room->members) {
        if (member == &peer) continue;
        // Each member has its own key, so the call is sealed and encoded per receiver instead of
        // going through SendToRoom.
        message.sealed = Seal(*call, member->keys.send);
        Send(*member, message);
    }
    sodium_memzero(call->data(), call->size());
}

void RealtimeService::Handle(Peer& peer, Stream& message) {
    Room* room = RoomOf(peer, "a streamed value");
    if (!room) return;
    const auto owner = room->viewOwners.find(message.viewId);
    if (owner == room->viewOwners.end() || owner->second != peer.actor)
        return Drop(peer, fmt::format("a stream of view {}, not the sender's", message.viewId));
    message.sender = peer.actor;
    const double now = hooks.now();
    // At time 100, a claimed 90 becomes 95 and 103 becomes 100. A NaN would pass through clamp
    // unchanged, so a value that is not finite is replaced by the current time.
    message.sentTime = std::isfinite(message.sentTime) ? std::clamp(message.sentTime, now - kMaxStreamAge, now) : now;
    SendToRoom(*room, message, &peer, Channel::Stream);
}

void RealtimeService::Handle(Peer& peer, LoadLevel& message) {
    Room* room = RoomOf(peer, "a level load");
    if (!room) return;
    // Compared with the room's current master, so the right moves on when Leave picks a new one.
    if (room->masterActor != peer.actor) return Drop(peer, "a level load not from the master client");
    message.sender = peer.actor;
    SendToRoom(*room, message, &peer, Channel::Reliable);
}

}  // namespace polvera::realtime
