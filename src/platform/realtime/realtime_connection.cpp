/*
 * Carries one realtime session over an ENet host with a single peer and turns what arrives into
 * calls on the listener. Open starts a name lookup, Poll connects once the address is there,
 * Connected sends the Hello, and the welcome handled by Dispatch makes the session usable. Poll
 * drives everything after that: packets go through Handle and Dispatch, which updates the room,
 * the players and the state before the listener hears of it. Relayed messages from other players
 * may wait in held until Holding ends. A listener may close the connection from inside a callback,
 * so host is checked again after such calls. Requests send and return, and their results come back
 * through a later Poll.
 */
#include "platform/realtime/realtime_connection.h"

#include <enet/enet.h>
#include <sodium.h>

#include <charconv>

#include "engine/core/log.h"
#include "services/realtime/realtime_server.h"

namespace polvera {

using namespace realtime;

namespace {

constexpr double kPingInterval = 1.0;
constexpr double kConnectSeconds = 5;  // to wait for a service's welcome
constexpr double kQuickPingInterval = 0.05;
constexpr int kQuickPings = 6;
// With one ping a second, twelve samples cover about the last twelve seconds.
constexpr std::size_t kClockSamples = 12;
/// A new estimate of the offset moves the clock this much of the way at once; a larger step is taken whole.
constexpr double kClockEasing = 0.25;
// In seconds, like the offset it is compared with.
constexpr double kClockJump = 0.25;

// Splits at the last colon, so the host part may itself contain colons. "play:5055" gives "play"
// and 5055. An empty host, an empty port, trailing characters as in "play:80x", and a port outside
// 1 to 65535 all give nullopt.
std::optional<std::pair<std::string, std::uint16_t>> SplitEndpoint(std::string_view endpoint) {
    const std::size_t colon = endpoint.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    int port = 0;
    const std::string_view digits = endpoint.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535) return std::nullopt;
    return std::pair(std::string(endpoint.substr(0, colon)), std::uint16_t(port));
}

// An entry holding monostate means "unset" and removes the key. {a: 1, b: 2} changed by {a: unset,
// c: 3} becomes {b: 2, c: 3}; keys that are not named keep their value.
void ApplyChanges(NetProperties& properties, const NetProperties& changes) {
    for (const auto& [key, value] : changes) {
        if (std::holds_alternative<std::monostate>(value)) {
            properties.erase(key);
        } else {
            properties.insert_or_assign(key, value);
        }
    }
}

}  // namespace

RealtimeConnection::RealtimeConnection(RealtimeListener& listener) : listener(listener) {
    StartNetworking();
    // sodium_init answers 1 when the library was started before, so only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

RealtimeConnection::~RealtimeConnection() {
    if (peer) enet_peer_disconnect_now(peer, 0);
    if (host) enet_host_destroy(host);
    // The lookup cannot be cancelled, so destruction can last as long as it does. It works on its
    // own copies and touches no member.
    if (resolving.valid()) resolving.wait();
    sodium_memzero(secretKey.data(), secretKey.size());
}

// True means only that the attempt has begun; the outcome reaches the listener from Poll as
// OnConnected or OnDisconnected. A lookup left over from a closed attempt also makes this answer
// false until Poll has collected it, so an old address can never be used for a new host.
bool RealtimeConnection::Open(std::string_view endpoint, std::string_view nickName, std::string sessionTicket,
                              double timeout) {
    if (host || resolving.valid()) return false;
    const auto parts = SplitEndpoint(endpoint);
    if (!parts) return false;
    // No address to listen on, one outgoing peer, and zero for no bandwidth limit in either
    // direction.
    host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (!host) return false;
    local.nickName = nickName;
    ticket = std::move(sessionTicket);
    // The upper bound also keeps the value within the 16 bits in which Hello and KeepFor carry it.
    timeoutSeconds = std::clamp(timeout, 2.0, 120.0);
    state = RealtimeState::ConnectingToMaster;
    // Drops the notice of an earlier Close that Poll has not delivered yet; it would otherwise be
    // reported after the new attempt had begun.
    pendingDisconnect = false;
    // A name is looked up on a thread of its own, so that no frame waits for it.
    resolving = std::async(std::launch::async, [name = parts->first, port = parts->second]() {
        ENetAddress address{};
        // A numeric address is tried first, because only a real name needs the lookup that can
        // block.
        if (enet_address_set_host_ip(&address, name.c_str()) != 0 && enet_address_set_host(&address, name.c_str()) != 0)
            return std::optional<std::pair<std::uint32_t, std::uint16_t>>();
        return std::optional(std::pair<std::uint32_t, std::uint16_t>(address.host, port));
    });
    return true;
}

// The listener is not called from here: the notice waits for the next Poll, so a caller never
// meets its own callback inside Close. Without a host there is nothing to report. The peer is told
// before Forget, since destroying the host frees the peer.
void RealtimeConnection::Close() {
    const bool wasOpen = host != nullptr;
    if (peer) enet_peer_disconnect_now(peer, 0);
    Forget();
    if (wasOpen) {
        pendingDisconnect = true;
        pendingCause = DisconnectCause::DisconnectByClient;
    }
}

// For an end that Poll finds itself. Everything is cleared before the listener is told, so the
// listener may call Open at once. The host is gone afterwards, and Poll must return without using
// it.
void RealtimeConnection::Finish(DisconnectCause cause) {
    Forget();
    listener.OnDisconnected(cause);
}

// Clears what belongs to one connection. The player's own nickname and properties stay, and the
// properties are sent again after the next welcome.
void RealtimeConnection::Forget() {
    peer = nullptr;
    if (host) {
        enet_host_destroy(host);
        host = nullptr;
    }
    // Overwritten before clear, which only sets the length to zero and leaves the characters in
    // memory.
    sodium_memzero(ticket.data(), ticket.size());
    ticket.clear();
    others.clear();
    held.clear();
    room = {};
    state = RealtimeState::Disconnected;
}

// Unlike the monotonic clock under it, this reading can go back when a new estimate lowers the
// offset.
double RealtimeConnection::Time() const {
    return MonotonicSeconds() + offset;
}

void RealtimeConnection::Poll() {
    // The list is taken out before the calls, as a listener may make another request that adds to
    // it. That answer waits for the next Poll. This comes before any check of the host, so
    // requests made without a connection are answered too.
    for (const auto& answer : std::exchange(answers, {})) answer();
    if (pendingDisconnect) {
        pendingDisconnect = false;
        listener.OnDisconnected(pendingCause);
    }
    // A wait of zero only asks whether the result is there. get then leaves the future invalid,
    // which lets Open accept a new attempt.
    if (resolving.valid() && resolving.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const auto address = resolving.get();
        // Closed while the lookup ran: the result is dropped.
        if (!host) return;
        ENetAddress target{};
        if (address) {
            target.host = address->first;
            target.port = address->second;
        }
        peer = address ? enet_host_connect(host, &target, kChannelCount, 0) : nullptr;
        if (!peer) return Finish(DisconnectCause::ConnectFailed);
        // A service that does not answer is given up soon; once it has, the connection lasts the time-out asked for.
        const auto connecting = enet_uint32(std::min(timeoutSeconds, kConnectSeconds) * 1000);
        // The equal lower and upper limits fix the time-out, and 0 keeps ENet's default for the
        // other limit. With 60 s asked for this is min(60, 5) * 1000 = 5000 ms; with 2 s it is
        // 2000 ms.
        enet_peer_timeout(peer, 0, connecting, connecting);
    }
    if (!host) return;

    ENetEvent event{};
    // Handle can lead to a Close by the listener, which destroys the host between two turns of
    // this loop.
    while (host && enet_host_service(host, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: Connected(); break;
            case ENET_EVENT_TYPE_RECEIVE:
                Handle(std::span(event.packet->data, event.packet->dataLength));
                // A received packet belongs to the receiver and not to the host, so this holds
                // even when the handler has closed the connection.
                enet_packet_destroy(event.packet);
                break;
            // ENet does not say why the link ended, so the cause is worked out: a refusal noted by
            // Dispatch comes first, then an end before the welcome, and the rest counts as a
            // server time-out. The noted cause is reset so that it cannot colour the next
            // connection.
            case ENET_EVENT_TYPE_DISCONNECT: {
                DisconnectCause cause = DisconnectCause::ServerTimeout;
                if (pendingCause == DisconnectCause::Refused) {
                    cause = DisconnectCause::Refused;
                } else if (state == RealtimeState::ConnectingToMaster) {
                    cause = DisconnectCause::ConnectFailed;
                }
                pendingCause = DisconnectCause::None;
                return Finish(cause);
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    if (!host) return;

    // Both conditions are asked again each turn, because the listener called by Relay may change
    // them. The message is moved out and popped first, since a Close during Relay clears the
    // queue.
    while (!held.empty() && host && !Holding()) {
        Message message = std::move(held.front());
        held.pop_front();
        Relay(message);
    }
    if (state != RealtimeState::ConnectingToMaster && peer) {
        const double now = MonotonicSeconds();
        if (now >= nextPing) {
            Send(Ping{now});
            // The counter is tested before it is lowered, so with 6 the first six pings are each
            // followed by a gap of 0.05 s. Seven pings go out in about 0.3 s, if frames are short
            // enough, and then one a second. This gives the clock several samples soon after the
            // welcome.
            nextPing = now + (quickPings-- > 0 ? kQuickPingInterval : kPingInterval);
        }
    }
    if (host) enet_host_flush(host);
}

// Without a peer the value is only stored, for Poll and Connected to read later. Otherwise this
// end changes at once, and after the welcome the service is told too, in whole seconds: 2.9 is
// sent as 2. A request for 200 becomes 120.
void RealtimeConnection::SetTimeout(double seconds) {
    timeoutSeconds = std::clamp(seconds, 2.0, 120.0);
    if (!peer) return;
    const auto milliseconds = enet_uint32(timeoutSeconds * 1000);
    enet_peer_timeout(peer, 0, milliseconds, milliseconds);
    if (state != RealtimeState::ConnectingToMaster) Send(KeepFor{std::uint16_t(timeoutSeconds)});
}

// The ENet link is up, but the state stays ConnectingToMaster until the service's welcome. Each
// connection gets a fresh key pair; the secret half is kept for Dispatch to derive the session
// keys from.
void RealtimeConnection::Connected() {
    crypto_kx_keypair(publicKey.data(), secretKey.data());
    Hello hello{.nickName = local.nickName, .ticket = ticket, .publicKey = publicKey};
    hello.timeoutSeconds = std::uint16_t(timeoutSeconds);
    Send(hello);
    sodium_memzero(hello.ticket.data(), hello.ticket.size());
}

// Does nothing without a peer. Encode answers with no bytes for a message over the limits, which
// is logged and dropped without the caller learning of it.
void RealtimeConnection::Send(const Message& message, Channel channel) {
    if (!peer) return;
    const Bytes bytes = Encode(message);
    if (bytes.empty()) {
        Log::Warning("realtime: a message over the limits was not sent");
        return;
    }
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet takes the packet over only when the send succeeds; after a failure it is still ours to
    // free.
    if (enet_peer_send(peer, enet_uint8(channel), packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(host);
}

void RealtimeConnection::Handle(std::span<const std::uint8_t> packet) {
    std::optional<Message> message = Decode(packet);
    if (!message) {
        Log::Warning("realtime: dropped a malformed message from the service");
        return;
    }
    Dispatch(*message);
}

// Null for a number that is not in the room. The pointer leads into local or others, so it must
// not be kept across a listener call, which may close the connection and clear others.
NetPlayer* RealtimeConnection::Player(int actor) {
    if (actor == local.actorNumber && InRoom()) return &local;
    const auto found = others.find(actor);
    return found == others.end() ? nullptr : &found->second;
}

// A held message can outlast its sender's stay in the room; the sender is then an empty NetPlayer
// with number 0.
NetMessageInfo RealtimeConnection::InfoFrom(int sender, double time) {
    const NetPlayer* player = Player(sender);
    return {.sender = player ? *player : NetPlayer{}, .sentServerTime = time};
}

// Sets the flag of every known player anew, so at most one player holds it.
void RealtimeConnection::SetMaster(int actor) {
    local.isMasterClient = local.actorNumber == actor;
    for (auto& [number, player] : others) player.isMasterClient = number == actor;
}

std::vector<NetPlayer> RealtimeConnection::Others() const {
    std::vector<NetPlayer> list;
    if (!InRoom()) return list;
    for (const auto& [number, player] : others) list.push_back(player);
    return list;
}

void RealtimeConnection::SamplePong(const Pong& pong) {
    const double now = MonotonicSeconds();
    const double roundTrip = now - pong.clientTime;
    // Written as a negation so that a NaN is refused as well.
    if (!(roundTrip >= 0) || roundTrip > 10 || !std::isfinite(pong.serverTime)) return;
    samples.push_back({roundTrip, pong.serverTime - (pong.clientTime + now) / 2});
    if (samples.size() > kClockSamples) samples.pop_front();
    const ClockSample best = *std::ranges::min_element(samples, {}, &ClockSample::roundTrip);
    bestRoundTrip = best.roundTrip;
    // With offset 100, a best estimate of 100.1 moves it to 100.025, while one of 101 replaces it
    // whole.
    if (!haveOffset || std::abs(best.offset - offset) > kClockJump) {
        offset = best.offset;
        haveOffset = true;
    } else {
        offset += (best.offset - offset) * kClockEasing;
    }
}

// Admits messages by stage: a welcome only while connecting, a refusal at any time, everything
// else only after the welcome. State is changed before the listener is called, so a callback sees
// the new situation and may send requests from it.
void RealtimeConnection::Dispatch(Message& message) {
    const bool greeted = state != RealtimeState::ConnectingToMaster && state != RealtimeState::PeerCreated;
    if (auto* welcome = std::get_if<Welcome>(&message)) {
        if (greeted || state == RealtimeState::PeerCreated) return Log::Warning("realtime: dropped a second welcome");
        if (crypto_kx_client_session_keys(keys.receive.data(), keys.send.data(), publicKey.data(), secretKey.data(),
                                          welcome->publicKey.data()) != 0) {
            Log::Warning("realtime: the service's key cannot be used");
            Close();
            return;
        }
        // A rough first value that ignores the travel time. haveOffset stays false, so the first
        // usable pong replaces it whole instead of easing towards it.
        if (!haveOffset && std::isfinite(welcome->serverTime)) offset = welcome->serverTime - MonotonicSeconds();
        state = RealtimeState::ConnectedToMaster;
        const auto lasting = enet_uint32(timeoutSeconds * 1000);
        // Replaces the short time-out used for connecting.
        enet_peer_timeout(peer, 0, lasting, lasting);
        quickPings = kQuickPings;
        nextPing = 0;
        // Sends properties that were set before there was a connection, ahead of any join the
        // listener requests in OnConnected.
        if (!local.customProperties.empty()) Send(realtime::SetPlayerProperties{local.customProperties});
        listener.OnConnected();
        return;
    }
    if (auto* refused = std::get_if<Refused>(&message)) {
        Log::Warning("realtime: the service refused the connection: {}", refused->reason);
        // Only noted here; the listener is told when the link itself ends and Poll reads this
        // cause.
        pendingCause = DisconnectCause::Refused;
        return;
    }
    if (!greeted) return Log::Warning("realtime: dropped a message that came before the welcome");

    std::visit(
        [this, &message](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Pong>) {
                SamplePong(m);
            } else if constexpr (std::is_same_v<T, JoinFailed>) {
                // An answer that arrives in another state leaves that state alone.
                if (state == RealtimeState::Joining) state = RealtimeState::ConnectedToMaster;
                listener.OnJoinFailed(m.creating, int(m.code), m.message);
            } else if constexpr (std::is_same_v<T, Joined>) {
                room = NetRoom{.name = m.name,
                               .maxPlayers = m.maxPlayers,
                               .playerCount = int(m.players.size()),
                               .isOpen = m.isOpen,
                               .customProperties = m.properties};
                // The message is a full picture of the room, so nothing of an earlier list may
                // remain. The local player is kept out of others, while playerCount includes it.
                others.clear();
                local.actorNumber = m.localActor;
                for (PlayerRecord& each : m.players) {
                    if (each.actor == m.localActor) {
                        local.customProperties = std::move(each.properties);
                    } else {
                        others[each.actor] = NetPlayer{.actorNumber = each.actor,
                                                       .nickName = std::move(each.nickName),
                                                       .customProperties = std::move(each.properties)};
                    }
                }
                // Needs the local number and the full list, as it marks only players already
                // known.
                SetMaster(m.masterActor);
                state = RealtimeState::Joined;
                listener.OnJoined();
            } else if constexpr (std::is_same_v<T, Left>) {
                others.clear();
                // Messages held from this room must not be delivered in the next one.
                held.clear();
                room = {};
                local.actorNumber = 0;
                local.isMasterClient = false;
                state = RealtimeState::ConnectedToMaster;
                listener.OnLeft();
            } else if constexpr (std::is_same_v<T, PlayerEntered>) {
                // A repeated notice, or one about the local player, would upset the list and raise
                // a second event. With two others known the count below becomes 3.
                if (!InRoom() || m.player.actor == local.actorNumber || others.contains(m.player.actor)) return;
                NetPlayer& player = others[m.player.actor] = NetPlayer{.actorNumber = m.player.actor,
                                                                       .nickName = m.player.nickName,
                                                                       .customProperties = m.player.properties};
                room.playerCount = int(others.size()) + 1;
                // The listener gets a copy, because the entry itself disappears if it closes the
                // connection.
                listener.OnPlayerEntered(NetPlayer(player));
            } else if constexpr (std::is_same_v<T, PlayerLeft>) {
                const auto found = others.find(m.actor);
                if (!InRoom() || found == others.end()) return;
                const NetPlayer gone = found->second;
                others.erase(found);
                room.playerCount = int(others.size()) + 1;
                const bool switched = gone.isMasterClient;
                SetMaster(m.masterActor);
                listener.OnPlayerLeft(gone);
                // Raised only when the player who left was the master. The new master is looked up
                // after OnPlayerLeft, and the room checked again, since that callback may have
                // ended the session.
                if (const NetPlayer* master = Player(m.masterActor); switched && master && InRoom())
                    listener.OnMasterSwitched(NetPlayer(*master));
            } else if constexpr (std::is_same_v<T, RoomChanged>) {
                if (!InRoom()) return;
                ApplyChanges(room.customProperties, m.properties);
                listener.OnRoomProperties(m.properties);
            } else if constexpr (std::is_same_v<T, RoomOpenChanged>) {
                if (InRoom()) room.isOpen = m.isOpen;
            } else if constexpr (std::is_same_v<T, PlayerChanged>) {
                NetPlayer* player = InRoom() ? Player(m.actor) : nullptr;
                if (!player) return;
                ApplyChanges(player->customProperties, m.properties);
                listener.OnPlayerProperties(NetPlayer(*player), m.properties);
            } else if constexpr (std::is_same_v<T, PlayerRenamed>) {
                if (!InRoom()) return;
                // SetNickName has already changed the local name; an echo of an earlier one would
                // overwrite a newer name.
                if (m.actor == local.actorNumber) return;
                if (NetPlayer* player = Player(m.actor)) player->nickName = m.nickName;
            } else if constexpr (std::is_same_v<T, realtime::Instantiate> || std::is_same_v<T, realtime::Rpc> ||
                                 std::is_same_v<T, Stream> || std::is_same_v<T, LoadLevel>) {
                if (!InRoom() || !others.contains(m.sender))
                    return Log::Warning("realtime: dropped a relayed message from someone outside the room");
                // While older messages wait, a new one must queue behind them even if Holding has
                // just ended, or it would overtake them. The move empties message, so m must not
                // be used after it.
                if (!held.empty() || Holding()) {
                    held.push_back(std::move(message));
                } else {
                    Relay(message);
                }
            } else {
                Log::Warning("realtime: dropped a message that only a client sends");
            }
        },
        message);
}

// Instantiate and LoadLevel are given the time of delivery, which for a held message is when it
// was let go. Calls and streams keep the time their sender put on them.
void RealtimeConnection::Relay(Message& message) {
    if (auto* m = std::get_if<realtime::Instantiate>(&message)) {
        listener.OnInstantiate(*m, InfoFrom(m->sender, Time()));
    } else if (auto* m = std::get_if<Rpc>(&message)) {
        if (!m->sealed.empty()) {
            // An encrypted call carries its method and arguments only inside sealed, and they are
            // filled in here. The key is shared with the service, not with the player who made the
            // call.
            std::optional<Bytes> call = realtime::Open(m->sealed, keys.receive);
            if (!call || !DecodeCall(*call, m->method, m->args))
                return Log::Warning("realtime: dropped an encrypted call that does not open");
        }
        listener.OnRpc(m->viewId, m->method, m->args, InfoFrom(m->sender, m->sentTime));
    } else if (auto* m = std::get_if<Stream>(&message)) {
        listener.OnStream(m->viewId, m->values, InfoFrom(m->sender, m->sentTime));
    } else if (auto* m = std::get_if<LoadLevel>(&message)) {
        listener.OnLoadLevel(m->scene, InfoFrom(m->sender, Time()));
    }
}

// Out of turn, the failure is queued for the next Poll, so the listener is never called from
// within the request. Moving to Joining at once makes a second request fail this way until the
// first is answered.
void RealtimeConnection::JoinRandomRoom(const NetProperties& expected, int expectedMaxPlayers, std::string_view lobby,
                                        std::string_view filter, MatchmakingMode mode) {
    if (state != RealtimeState::ConnectedToMaster) {
        answers.emplace_back([this] { listener.OnJoinFailed(false, int(FailCode::NotReady), "not ready"); });
        return;
    }
    state = RealtimeState::Joining;
    const Matching matching = mode == MatchmakingMode::FillRoom         ? Matching::FillRoom
                              : mode == MatchmakingMode::SerialMatching ? Matching::Serial
                                                                        : Matching::Random;
    Send(JoinRandom{.expected = expected,
                    .expectedMaxPlayers = expectedMaxPlayers,
                    .matching = matching,
                    .lobby = std::string(lobby),
                    .filter = std::string(filter)});
}

void RealtimeConnection::CreateRoom(std::string_view name, const RoomOptions& options, std::string_view lobby) {
    // Same rule as for JoinRandomRoom; the true marks the failure as one of creating.
    if (state != RealtimeState::ConnectedToMaster) {
        answers.emplace_back([this] { listener.OnJoinFailed(true, int(FailCode::NotReady), "not ready"); });
        return;
    }
    state = RealtimeState::Joining;
    Send(realtime::CreateRoom{.name = std::string(name),
                              .maxPlayers = options.maxPlayers,
                              .isOpen = options.isOpen,
                              .isVisible = options.isVisible,
                              .properties = options.customRoomProperties,
                              .lobbyListed = options.customRoomPropertiesForLobby,
                              .lobby = std::string(lobby)});
}

// The room's data stay in place until the service's Left arrives and Dispatch clears them.
void RealtimeConnection::LeaveRoom() {
    if (state != RealtimeState::Joined) return;
    state = RealtimeState::Leaving;
    Send(realtime::LeaveRoom{});
}

// The local copy is not touched, as the service may turn the write down when an expected value no
// longer holds. It changes when RoomChanged arrives.
void RealtimeConnection::SetRoomProperties(const NetProperties& properties, const NetProperties& expected) {
    if (InRoom()) Send(realtime::SetRoomProperties{properties, expected});
}

void RealtimeConnection::SetRoomOpen(bool open) {
    if (!InRoom()) return;
    // Unlike the properties, this takes effect here at once; a later RoomOpenChanged sets the
    // value again.
    room.isOpen = open;
    Send(realtime::SetRoomOpen{open});
}

void RealtimeConnection::SetNickName(std::string_view name) {
    if (local.nickName == name) return;
    local.nickName = name;
    if (peer && state != RealtimeState::ConnectingToMaster && state != RealtimeState::PeerCreated)
        Send(realtime::Rename{local.nickName});
}

// The local copy changes at once in any state. Before the welcome nothing is sent, and Dispatch
// sends the whole set once it arrives.
void RealtimeConnection::SetPlayerProperties(const NetProperties& properties) {
    ApplyChanges(local.customProperties, properties);
    if (state != RealtimeState::ConnectingToMaster) Send(realtime::SetPlayerProperties{properties});
}

void RealtimeConnection::SendInstantiate(int viewId, std::string_view resource, Vec3 position, Quat rotation,
                                         int group) {
    if (InRoom())
        Send(realtime::Instantiate{.viewId = viewId,
                                   .resource = std::string(resource),
                                   .position = position,
                                   .rotation = rotation,
                                   .group = group});
}

// Only sends: nothing here runs the call on this client, not even for RpcTarget::All. With
// encrypt, method and args of the message stay empty and travel in sealed, while the view, target
// and time remain readable.
void RealtimeConnection::SendRpc(int viewId, std::string_view method, RpcTarget target,
                                 const std::vector<NetValue>& args, bool encrypt) {
    if (!InRoom()) return;
    Rpc rpc{.viewId = viewId, .target = target == RpcTarget::All ? Target::All : Target::Others, .sentTime = Time()};
    if (encrypt) {
        const Bytes call = EncodeCall(method, args);
        if (call.empty()) return Log::Warning("realtime: the call {} is over the limits", method);
        rpc.sealed = Seal(call, keys.send);
    } else {
        rpc.method = method;
        rpc.args = args;
    }
    Send(rpc);
}

// Send marks only the Reliable channel as reliable, so a lost set of values is not sent again; the
// next one takes its place.
void RealtimeConnection::SendStream(int viewId, const std::vector<NetValue>& values) {
    if (InRoom()) Send(Stream{.viewId = viewId, .sentTime = Time(), .values = values}, Channel::Stream);
}

void RealtimeConnection::SendLoadLevel(std::string_view scene) {
    if (InRoom()) Send(LoadLevel{.scene = std::string(scene)});
}

}  // namespace polvera
