/*
 * Runs real-time connections against a real server on loopback. In the first fixture each bare
 * connection has a Recorder that stores what it reports; a test sends something, calls PollUntil
 * until the recorders show the effect, and then compares. The server works without being polled,
 * so its log callback takes a lock. The second fixture puts the game's own client in a running
 * engine opposite one bare rival, and FramesUntil gives both their turn in every frame. Two
 * further tests look at the sampling of transform states alone and at a client that never gets
 * online.
 */
#include <enet/enet.h>
#include <gmock/gmock.h>

#include <mutex>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime_connection.h"
#include "platform_fixture.h"
#include "services/realtime/realtime_server.h"
#include "services/realtime/udp_relay.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using realtime::Bytes;
using realtime::MonotonicSeconds;

/// Everything a connection reports, kept for the test to look at.
struct Recorder : RealtimeListener {
    // A count and not a flag, so that a report made twice would show; joined below is counted for
    // the same reason.
    int connected = 0;
    std::vector<DisconnectCause> disconnected;
    std::vector<std::pair<bool, int>> joinFailed;
    int joined = 0;
    std::vector<NetPlayer> entered, left, masters;
    std::vector<NetProperties> roomChanges;
    std::vector<std::pair<int, NetProperties>> playerChanges;
    std::vector<realtime::Instantiate> placed;
    // Serves for streams as well, whose method then stays empty.
    struct Call {
        int viewId;
        std::string method;
        std::vector<NetValue> args;
        NetMessageInfo info;
    };
    std::vector<Call> calls;
    std::vector<Call> streams;
    std::vector<std::string> levels;

    void OnConnected() override { ++connected; }
    void OnDisconnected(DisconnectCause cause) override { disconnected.push_back(cause); }
    void OnJoinFailed(bool creating, int code, const std::string&) override { joinFailed.emplace_back(creating, code); }
    void OnJoined() override { ++joined; }
    void OnPlayerEntered(const NetPlayer& player) override { entered.push_back(player); }
    void OnPlayerLeft(const NetPlayer& player) override { left.push_back(player); }
    void OnMasterSwitched(const NetPlayer& player) override { masters.push_back(player); }
    void OnRoomProperties(const NetProperties& changes) override { roomChanges.push_back(changes); }
    void OnPlayerProperties(const NetPlayer& player, const NetProperties& changes) override {
        playerChanges.emplace_back(player.actorNumber, changes);
    }
    void OnInstantiate(const realtime::Instantiate& message, const NetMessageInfo&) override {
        placed.push_back(message);
    }
    void OnRpc(int viewId, const std::string& method, const std::vector<NetValue>& args,
               const NetMessageInfo& info) override {
        calls.push_back({viewId, method, args, info});
    }
    void OnStream(int viewId, std::vector<NetValue>& values, const NetMessageInfo& info) override {
        streams.push_back({viewId, {}, values, info});
    }
    void OnLoadLevel(const std::string& scene, const NetMessageInfo&) override { levels.push_back(scene); }
};

struct Player {
    // The connection holds on to this recorder as its listener. Declared first, it is built before
    // the connection and destroyed after it.
    Recorder heard;
    RealtimeConnection connection{heard};
};

/// A real-time server on loopback, and players connected to it over ENet, all in this process.
class RealtimeNetworkTest : public testing::Test {
protected:
    static constexpr std::string_view kTicket = "live-session";

    std::string Endpoint(int port) const { return fmt::format("127.0.0.1:{}", port); }

    /// Polls every player until the condition holds; false when it never did within a generous while.
    template <typename Condition>
    bool PollUntil(Condition condition, double seconds = 10) {
        const double until = MonotonicSeconds() + seconds;
        while (MonotonicSeconds() < until) {
            // Only the players in this list are polled, so a test pauses one by taking it out. A
            // condition that is never true turns the call into a timed wait during which the
            // others stay alive.
            for (Player* each : players) each->connection.Poll();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    Player& Join(std::string_view nick, std::string_view ticket = kTicket, int port = 0) {
        // Each player has its own allocation, so the reference returned here stays valid when the
        // vector grows, and the connection's listener stays at its address.
        Player& player = *ownedPlayers.emplace_back(std::make_unique<Player>());
        players.push_back(&player);
        // Port 0 means the server itself; a test that wants a relay in between passes the relay's
        // port. Open only starts the connection, so a caller that needs the outcome has to poll
        // for it.
        EXPECT_TRUE(player.connection.Open(Endpoint(port ? port : server.Port()), nick, std::string(ticket), 10));
        return player;
    }

    Player& Connected(std::string_view nick, int port = 0) {
        Player& player = Join(nick, kTicket, port);
        // Exactly one report is expected; a second one arriving in the same poll would keep this
        // from ever holding.
        EXPECT_TRUE(PollUntil([&] { return player.heard.connected == 1; })) << nick << " did not connect";
        return player;
    }

    /// Two players in one room: the first creates it, the second finds it by the lobby filter.
    std::pair<Player*, Player*> Pair(int port = 0) {
        // The order matters to the tests: the host enters the room first and becomes actor 1 and
        // master, the guest becomes actor 2.
        Player& host = Connected("Ayla", port);
        Player& guest = Connected("Ben", port);
        host.connection.CreateRoom("Class:3/Player:Ayla",
                                   RoomOptions{.customRoomProperties = {{"m", 54}, {"C0", 0}, {"C1", 3}},
                                               .customRoomPropertiesForLobby = {"C0", "C1"}},
                                   "lobby");
        EXPECT_TRUE(PollUntil([&] { return host.heard.joined == 1; }));
        // The room's C0 of 0 and C1 of 3 satisfy this filter. Both names are listed for the lobby
        // when the room is created.
        guest.connection.JoinRandomRoom({}, 2, "lobby", "C0 = 0 AND C1 BETWEEN 2 AND 4");
        // Waits for both sides, because the guest may know that it has joined before the host has
        // heard of it.
        EXPECT_TRUE(PollUntil([&] { return guest.heard.joined == 1 && host.heard.entered.size() == 1; }));
        return {&host, &guest};
    }

    // Guards serverLog, which the server's callback fills while the test thread goes on. clientLog
    // needs no lock for what the polled connections write.
    std::mutex logMutex;
    std::vector<std::string> serverLog;
    std::vector<std::string> clientLog;
    LogCapture capture{[this](LogLevel, std::string_view line) { clientLog.emplace_back(line); }};
    // Declared after the mutex and the log its callback uses, and before the players, so the
    // players are destroyed first and the log last. The ticket check accepts one single value, and
    // port 0 lets the system choose the port.
    realtime::RealtimeServer server{{.port = 0,
                                     .checkTicket = [](std::string_view ticket) { return ticket == kTicket; },
                                     .log =
                                         [this](std::string_view line) {
                                             const std::lock_guard lock(logMutex);
                                             serverLog.emplace_back(line);
                                         }}};
    std::vector<std::unique_ptr<Player>> ownedPlayers;
    // The players that PollUntil serves, which may be fewer than those owned above.
    std::vector<Player*> players;
};

TEST_F(RealtimeNetworkTest, APlayerWithoutASessionIsTurnedAway) {
    Player& stranger = Join("Mallory", "stolen-or-made-up");
    ASSERT_TRUE(PollUntil([&] { return !stranger.heard.disconnected.empty(); }));
    // Comparing the whole list also shows that the end was reported once, and as a refusal rather
    // than a time-out.
    EXPECT_EQ(stranger.heard.disconnected, std::vector{DisconnectCause::Refused});
    EXPECT_EQ(stranger.heard.connected, 0);
    EXPECT_EQ(stranger.connection.State(), RealtimeState::Disconnected);
    // The server may still be writing its log, so the lock is held while reading. No line may
    // contain the ticket that was refused.
    const std::lock_guard lock(logMutex);
    for (const std::string& line : serverLog) EXPECT_EQ(line.find("stolen"), std::string::npos) << line;
}

TEST_F(RealtimeNetworkTest, TwoPlayersMeetTradePropertiesAndSettleTheWinnerOnce) {
    auto [host, guest] = Pair();
    const NetRoom* room = guest->connection.Room();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->name, "Class:3/Player:Ayla");
    EXPECT_EQ(room->playerCount, 2);
    EXPECT_EQ(room->customProperties.at("m"), NetValue(54));
    EXPECT_TRUE(host->connection.IsMaster());
    EXPECT_FALSE(guest->connection.IsMaster());
    ASSERT_EQ(guest->connection.Others().size(), 1u);
    EXPECT_EQ(guest->connection.Others()[0].nickName, "Ayla");
    EXPECT_TRUE(guest->connection.Others()[0].isMasterClient);
    EXPECT_EQ(host->heard.entered[0].nickName, "Ben");

    guest->connection.SetPlayerProperties({{"CarID", 7}, {"Mods", std::vector<std::int32_t>{2, 0, 5}}});
    ASSERT_TRUE(PollUntil([&] { return !host->heard.playerChanges.empty(); }));
    // The change is reported under the guest's actor number, 2, and the line below finds it in the
    // host's own picture of the room too.
    EXPECT_EQ(host->heard.playerChanges[0].first, 2);
    EXPECT_EQ(host->connection.Others()[0].customProperties.at("Mods"), NetValue(std::vector<std::int32_t>{2, 0, 5}));

    // Both cross the line at once: each asks for "W" while it is still unset.
    host->connection.SetRoomProperties({{"W", 1}}, {{"W", NetValue{}}});
    // The second argument holds the values the sender expects to find, and an empty NetValue
    // stands for unset. Whichever request the server handles first sets W; the other then no
    // longer matches and changes nothing, so each side hears of one change.
    guest->connection.SetRoomProperties({{"W", 2}}, {{"W", NetValue{}}});
    ASSERT_TRUE(PollUntil([&] { return !host->heard.roomChanges.empty() && !guest->heard.roomChanges.empty(); }));
    PollUntil([] { return false; }, 0.2);  // a second, wrong answer would have come by now
    ASSERT_EQ(host->heard.roomChanges.size(), 1u);
    ASSERT_EQ(guest->heard.roomChanges.size(), 1u);
    // Which of the two wins depends on arrival, so the test asks for agreement and not for a
    // certain winner.
    EXPECT_EQ(host->heard.roomChanges[0], guest->heard.roomChanges[0]);
    EXPECT_EQ(host->connection.Room()->customProperties.at("W"), guest->connection.Room()->customProperties.at("W"));

    // The host leaves: the guest is master now.
    host->connection.LeaveRoom();
    ASSERT_TRUE(PollUntil([&] { return !guest->heard.left.empty(); }));
    EXPECT_EQ(guest->heard.left[0].actorNumber, 1);
    // The new master is named in a report of its own, besides the one about the player who left.
    ASSERT_EQ(guest->heard.masters.size(), 1u);
    EXPECT_EQ(guest->heard.masters[0].actorNumber, 2);
    EXPECT_TRUE(guest->connection.IsMaster());
    EXPECT_EQ(guest->connection.Room()->playerCount, 1);
}

TEST_F(RealtimeNetworkTest, CallsStreamsAndLevelsReachTheOtherPlayerAndTheClockIsShared) {
    auto [host, guest] = Pair();
    // View ids lie in a range for each actor: 1001 belongs to actor 1, the host, as 2001 belongs
    // to actor 2 in other tests here.
    host->connection.SendInstantiate(1001, "Cars/Rally", Vec3(2, 0, 0), Quat(1, 0, 0, 0), 0);
    ASSERT_TRUE(PollUntil([&] { return !guest->heard.placed.empty(); }));
    EXPECT_EQ(guest->heard.placed[0].sender, 1);
    EXPECT_EQ(guest->heard.placed[0].resource, "Cars/Rally");

    const std::vector<NetValue> score{NetValue(98765), NetValue(61.25f)};
    host->connection.SendRpc(1001, "SendFinalScore", RpcTarget::Others, score, true);
    host->connection.SendRpc(1001, "CountDownRPC", RpcTarget::All, {3}, false);
    // Waiting for both calls lets the checks below compare their order as well as their contents.
    ASSERT_TRUE(PollUntil([&] { return guest->heard.calls.size() == 2; }));
    EXPECT_EQ(guest->heard.calls[0].method, "SendFinalScore");
    EXPECT_EQ(guest->heard.calls[0].args, score);
    EXPECT_EQ(guest->heard.calls[0].info.sender.nickName, "Ayla");
    EXPECT_EQ(guest->heard.calls[1].method, "CountDownRPC");
    EXPECT_TRUE(host->heard.calls.empty());  // a call to all runs on the sender by the client, not by an echo

    // Five values are sent, but one arrival is enough to go on. The checks therefore look at the
    // view and the sender and not at which value came.
    for (int i = 0; i < 5; ++i) host->connection.SendStream(1001, {NetValue(i)});
    ASSERT_TRUE(PollUntil([&] { return !guest->heard.streams.empty(); }));
    EXPECT_EQ(guest->heard.streams.back().viewId, 1001);
    EXPECT_EQ(guest->heard.streams.back().info.sender.actorNumber, 1);

    host->connection.SendLoadLevel("Track 54");
    ASSERT_TRUE(PollUntil([&] { return !guest->heard.levels.empty(); }));
    EXPECT_EQ(guest->heard.levels[0], "Track 54");

    // The clocks settle on the service's after a few pings.
    PollUntil([] { return false; }, 0.5);
    // Both run on this machine, so their ideas of the service's time can be compared directly; 20
    // ms is allowed between them.
    EXPECT_NEAR(host->connection.Time(), guest->connection.Time(), 0.020);
    EXPECT_GT(host->connection.RoundTrip(), 0);
}

TEST_F(RealtimeNetworkTest, LeavingAndLosingTheServiceEndTheConnectionWithTheirCauses) {
    auto [host, guest] = Pair();
    host->connection.Close();
    // The host learns of the end from its own Close, the guest from the server, so both have to be
    // awaited.
    ASSERT_TRUE(PollUntil([&] { return !host->heard.disconnected.empty() && !guest->heard.left.empty(); }));
    EXPECT_EQ(host->heard.disconnected, std::vector{DisconnectCause::DisconnectByClient});
    EXPECT_TRUE(guest->connection.IsMaster());

    server.Stop();
    // Here nobody says goodbye and the loss is noticed by a time-out, which takes longer than the
    // usual ten seconds may allow.
    ASSERT_TRUE(PollUntil([&] { return !guest->heard.disconnected.empty(); }, 30));
    EXPECT_EQ(guest->heard.disconnected, std::vector{DisconnectCause::ServerTimeout});
    EXPECT_FALSE(guest->connection.InRoom());
}

TEST_F(RealtimeNetworkTest, APausedPlayerIsKeptForItsBackgroundTimeOutAndNoLonger) {
    auto [host, guest] = Pair();
    guest->connection.SetTimeout(3);
    // The guest is polled a little longer so that the new time-out can take effect before the
    // pause begins.
    PollUntil([] { return false; }, 0.2);
    players = {host};  // the guest's application is paused: nobody polls it

    // One second is well within the three allowed, so the guest must still be in the room when it
    // comes back.
    PollUntil([] { return false; }, 1);
    players = {host, guest};
    guest->connection.SendInstantiate(2001, "Cars/Rally", {}, Quat(1, 0, 0, 0), 0);
    // The host hearing this message proves that the connection survived the pause; an empty left
    // list alone could mean that the news was still on its way.
    ASSERT_TRUE(PollUntil([&] { return !host->heard.placed.empty(); }));
    EXPECT_TRUE(host->heard.left.empty());

    // The same pause again, but without an end. This time the host has to be told that actor 2 is
    // gone.
    players = {host};
    ASSERT_TRUE(PollUntil([&] { return !host->heard.left.empty(); }, 20));
    EXPECT_EQ(host->heard.left[0].actorNumber, 2);
}

// Takes a copy of one message from the corpus and damages it in one of four ways. The corpus must
// not be empty, as its size is the divisor. With a fixed seed the sequence of random numbers is
// the same in every run, so a failure can be repeated.
Bytes MutatedPacket(const std::vector<Bytes>& corpus, std::mt19937_64& random) {
    Bytes packet = corpus[random() % corpus.size()];
    switch (random() % 4) {
        case 0:
            // Flips one bit up to three times; two flips may hit the same bit and cancel out,
            // which leaves a whole message now and then.
            for (int i = 0; i < 3 && !packet.empty(); ++i)
                packet[random() % packet.size()] ^= std::uint8_t(1 << (random() % 8));
            break;
        // Cuts the packet to any length from nothing to its full size. A packet of 10 bytes gives
        // a remainder by 11, so 0 to 10.
        case 1: packet.resize(random() % (packet.size() + 1)); break;
        case 2:
            if (!packet.empty()) packet[random() % packet.size()] = 0xff;
            break;
        default:
            // Keeps the first byte and fills the rest with noise, for a length of 1 to 48 bytes.
            packet.resize(1 + random() % 48);
            for (std::size_t i = 1; i < packet.size(); ++i) packet[i] = std::uint8_t(random());
    }
    return packet;
}

std::vector<Bytes> ServiceMessages() {
    using namespace realtime;
    // Starting from well-formed messages, a small change leaves most of the packet readable and so
    // reaches further into the decoding than plain noise would. Rpc appears twice, once with
    // readable arguments and once with sealed bytes.
    const std::vector<Message> messages{
        Welcome{.serverTime = 10},
        Pong{1, 2},
        JoinFailed{.code = FailCode::NoMatch, .message = "none"},
        Joined{.name = "r",
               .maxPlayers = 2,
               .properties = {{"m", 54}},
               .localActor = 2,
               .masterActor = 1,
               .players = {{1, "a", {}}, {2, "b", {{"CarID", 3}}}}},
        Left{},
        PlayerEntered{{3, "c", {{"Mods", std::vector<std::int32_t>{1}}}}},
        PlayerLeft{1, 2},
        RoomChanged{{{"W", 1}}},
        RoomOpenChanged{false},
        PlayerChanged{1, {{"CarID", 9}}},
        realtime::Instantiate{.sender = 1, .viewId = 1001, .resource = "Cars/Rally"},
        Rpc{.sender = 1, .viewId = 1001, .method = "CountDownRPC", .args = {3}},
        Rpc{.sender = 1, .viewId = 1001, .sealed = Bytes(70, 1)},
        Stream{.sender = 1, .viewId = 1001, .sentTime = 5, .values = {Vec3(1, 2, 3)}},
        LoadLevel{.sender = 1, .scene = "Track"},
        Refused{"no"},
    };
    std::vector<Bytes> packets;
    for (const Message& each : messages) packets.push_back(Encode(each));
    return packets;
}

TEST_F(RealtimeNetworkTest, MutatedPacketsUpsetNeitherEnd) {
    auto [host, guest] = Pair();
    std::mt19937_64 random(4242);

    // A third player's handler takes mutated messages of the service as though they had come over the wire. What it
    // then believes of its room is nonsense, but it holds together and can still leave.
    Player& target = Connected("Target");
    const std::vector<Bytes> fromService = ServiceMessages();
    for (int i = 0; i < 10000; ++i) {
        const Bytes packet = MutatedPacket(fromService, random);
        // Calls the handler directly, without the network, so every packet arrives. There is
        // nothing to compare inside the loop: the test fails here if an exception escapes or the
        // process dies.
        target.connection.Handle(packet);
    }
    target.connection.LeaveRoom();
    target.connection.Close();
    EXPECT_TRUE(PollUntil([&] { return !target.heard.disconnected.empty(); }));

    // A raw ENet peer sends the service a few hundred mutated client messages, greeted or not.
    ENetHost* raw = enet_host_create(nullptr, 1, realtime::kChannelCount, 0, 0);
    // A null address when creating the host makes it a client that accepts no connections, with
    // room for one peer.
    ASSERT_TRUE(raw);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = enet_uint16(server.Port());
    ENetPeer* peer = enet_host_connect(raw, &address, realtime::kChannelCount, 0);
    ENetEvent event{};
    // Waits up to five seconds for the connection. ENet can send data to a peer only once this
    // event has come.
    ASSERT_GT(enet_host_service(raw, &event, 5000), 0);
    ASSERT_EQ(event.type, ENET_EVENT_TYPE_CONNECT);
    std::vector<Bytes> fromClient;
    for (const realtime::Message& each : std::vector<realtime::Message>{
             realtime::Hello{.ticket = std::string(kTicket)}, realtime::Ping{1},
             realtime::CreateRoom{.name = "x", .lobby = "lobby"}, realtime::JoinRandom{.filter = "C0 = 0"},
             realtime::Rpc{.viewId = 1001, .method = "m", .args = {1}},
             realtime::Stream{.viewId = 1001, .values = {1}}})
        fromClient.push_back(realtime::Encode(each));
    for (int i = 0; i < 300; ++i) {
        // The first packet is the undamaged greeting with the accepted ticket, so that later ones
        // can be taken as coming from a greeted player. It may travel unreliably like the others,
        // hence greeted or not.
        const Bytes packet = i == 0 ? fromClient[0] : MutatedPacket(fromClient, random);
        const bool reliable = random() % 2;
        ENetPacket* sent = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // A successful send hands the packet over to ENet, while a failed one leaves it with the
        // caller, who must destroy it. Reliable packets take channel 0 and the others channel 1.
        if (enet_peer_send(peer, reliable ? 0 : 1, sent) != 0) enet_packet_destroy(sent);  // refused by now
        if (i % 20 == 0) {
            // Servicing the host also sends what is queued and handles acknowledgements. A
            // received packet belongs to the caller and is destroyed unread.
            while (enet_host_service(raw, &event, 0) > 0)
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    enet_host_flush(raw);
    // The proper players are polled meanwhile, so that they stay connected while the server works
    // through the damaged packets.
    PollUntil([] { return false; }, 0.3);
    // Tells the server at once and without waiting for an answer, since the host that would
    // receive it is destroyed next.
    enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(raw);

    // Both ends still serve: a call goes through, and a newcomer is matched.
    host->connection.SendInstantiate(1001, "Cars/Rally", {}, Quat(1, 0, 0, 0), 0);
    ASSERT_TRUE(PollUntil([&] {
        return !guest->heard.placed.empty() && guest->heard.placed.back().viewId == 1001 &&
               guest->heard.placed.back().resource == "Cars/Rally";
    }));
    // The guest may have heard other calls by now, so the test waits for one more than before and
    // then looks at the last.
    const std::size_t callsBefore = guest->heard.calls.size();
    host->connection.SendRpc(1001, "CinematicFinished", RpcTarget::Others, {true}, false);
    ASSERT_TRUE(PollUntil([&] { return guest->heard.calls.size() > callsBefore; }));
    EXPECT_EQ(guest->heard.calls.back().method, "CinematicFinished");
    // A fresh connection shows that the server still accepts greetings and creates rooms, not
    // merely that it serves the players it had.
    Player& newcomer = Connected("Cem");
    newcomer.connection.CreateRoom("after", {}, "lobby");
    EXPECT_TRUE(PollUntil([&] { return newcomer.heard.joined == 1; }));
}

TEST_F(RealtimeNetworkTest, OverASlowLossyNetworkCallsArriveInOrderAndACopyMovesSmoothly) {
    // Both players connect through the relay, so a message from one to the other crosses the slow
    // network twice: up to the server and down again. The seed fixes the relay's random choices.
    realtime::UdpRelay relay({.toPort = server.Port(), .roundTripMs = 150, .lossPercent = 5, .seed = 11});
    auto [owner, watcher] = Pair(relay.Port());
    owner->connection.SendInstantiate(1001, "Cars/Rally", {}, Quat(1, 0, 0, 0), 0);

    // Every third call carries a different last argument from the rest, and the order has to hold
    // across both kinds.
    for (int i = 0; i < 30; ++i) owner->connection.SendRpc(1001, "Step", RpcTarget::Others, {i}, i % 3 == 0);
    ASSERT_TRUE(PollUntil([&] { return watcher->heard.calls.size() == 30; }, 30));
    // A lost call, a doubled one or two exchanged ones would put the wrong number at some index.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(watcher->heard.calls[std::size_t(i)].args, std::vector<NetValue>{i});
    // Set a little below the relay's 150 ms, which leaves room for measuring error while a
    // connection that went around the relay would fail.
    EXPECT_TRUE(PollUntil([&] { return watcher->connection.RoundTrip() > 0.14; }));

    // The owner drives along x at 20 m/s and streams ten times a second, as a car's transform view does; the copy is
    // drawn two intervals in the past and sampled every frame.
    constexpr float kSpeed = 20;
    constexpr double kInterval = 0.1;
    const double start = owner->connection.Time();
    // The true path on the shared clock. The car starts at x = 0 and is at x = 10 half a second
    // later.
    const auto positionAt = [&](double time) { return Vec3(float(time - start) * kSpeed, 0, 0); };
    std::vector<NetTransformState> heard;
    double nextSend = start;
    std::optional<Vec3> previous;
    double previousTime = 0;
    float worstExcess = 0;
    int frames = 0;
    // The condition never holds and serves as the frame loop: PollUntil polls both players and
    // calls it again for three seconds. With 15 ms of sleep here and 1 ms there, a frame takes at
    // least 16 ms, so there are fewer than 190 of them.
    PollUntil(
        [&] {
            const double now = owner->connection.Time();
            if (now >= nextSend) {
                owner->connection.SendStream(1001, {positionAt(now), Vec3(kSpeed, 0, 0)});
                // Advances from the planned time and not from now, so that a late frame does not
                // push back all later sends.
                nextSend += kInterval;
            }
            for (auto& each : watcher->heard.streams) {
                // States are placed at the time they were sent, not when they came, so that uneven
                // delays on the way do not bend the path.
                heard.push_back({.time = each.info.sentServerTime,
                                 .position = std::get<Vec3>(each.args[0]),
                                 .velocity = std::get<Vec3>(each.args[1])});
            }
            watcher->heard.streams.clear();
            if (heard.size() >= 2) {
                // Drawing 0.2 s behind usually leaves a state on either side of the drawn time.
                // When one is lost, the next is 0.2 s after the last, and SampleTransform carries
                // on with the velocity for at most the 0.5 s given below.
                const double drawTime = watcher->connection.Time() - 2 * kInterval;
                const Vec3 drawn = SampleTransform(heard, drawTime, 0.5).position;
                if (previous) {
                    // How far it may have moved in this frame at the car's speed, and a little for the clocks.
                    const float allowed = kSpeed * float(drawTime - previousTime) + 0.1f;
                    // A positive excess is a jump. For a step of 16 ms the copy may move 20 ×
                    // 0.016 + 0.1 = 0.42, so a move of 0.5 would count as 0.08 too far. The
                    // maximum starts at zero, so the check below passes only if no frame went
                    // over.
                    worstExcess = std::max(worstExcess, glm::distance(drawn, *previous) - allowed);
                }
                previous = drawn;
                previousTime = drawTime;
                ++frames;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            return false;
        },
        3);
    // Without enough drawn frames, the check on jumps would pass with hardly anything measured.
    EXPECT_GT(frames, 50);
    EXPECT_LE(worstExcess, 0.0f);
    // Makes sure that the relay really dropped packets, since otherwise the smooth path would
    // prove nothing about loss.
    EXPECT_GT(relay.Lost(), 0u);
}

TEST(NetTransformTest, DrawsBetweenTheStatesAroundATimeAndCarriesOnForAWhile) {
    const std::vector<NetTransformState> states{{.time = 1, .position = {0, 0, 0}, .velocity = {10, 0, 0}},
                                                {.time = 1.1, .position = {1, 0, 0}, .velocity = {10, 0, 0}}};
    const struct {
        double time;
        float x;
    } cases[] = {{0.5, 0}, {1.05, 0.5f}, {1.1, 1}, {1.2, 2}, {1.6, 6}, {5, 6}};
    // Before the first state its position is held, so 0.5 gives 0. Between the two, 1.05 lies
    // halfway and gives 0.5. After the last, the velocity of 10 carries on: 0.1 s later gives 1 +
    // 1 = 2, and 0.5 s later gives 6. Time 5 is far beyond the limit of 0.5 s and stays at 6.
    for (const auto& each : cases)
        EXPECT_NEAR(SampleTransform(states, each.time, 0.5).position.x, each.x, 1e-4) << each.time;
    // With no state at all the position is the origin, so a copy that has heard nothing can still
    // be sampled.
    EXPECT_EQ(SampleTransform({}, 1, 0.5).position, Vec3(0));
}

/// The game's client in a running engine, and a rival as a bare connection, both on a real server.
class RealtimeClientTest : public EngineTest {
protected:
    static constexpr std::string_view kTicket = "live-session";

    RealtimeClientTest() {
        // The builder runs for the client's own car and for copies of the rival's alike, so made
        // and hits collect both. It captures this fixture and is meant to be used only while the
        // fixture lives.
        Resources::Register<ObjectTemplate>("Cars/Net", [this] {
            return ObjectTemplate{"Net Car", [this](SceneObject& car) {
                                      NetworkView& view = car.Add<NetworkView>();
                                      car.Add<NetworkTransformView>();
                                      // The handler is registered with the types of its arguments.
                                      // The call with a string further down must not reach it, or
                                      // std::get would throw.
                                      view.OnRpc(view, "Hit", {NetType::Int},
                                                 [this](const std::vector<NetValue>& args, const NetMessageInfo& info) {
                                                     hits.emplace_back(std::get<std::int32_t>(args[0]),
                                                                       info.sender.actorNumber);
                                                 });
                                      // Kept as a Ref, which no longer yields the view once its
                                      // object is destroyed; the tests rely on that to see objects
                                      // disappear.
                                      made.emplace_back(&view);
                                  }};
        });
        Scenes::Register("Track", {[](SceneBuilder& scene) { scene.Add("Ground"); }});
        // What a remote player may place or load is decided by these two predicates, so they are
        // set before the connection is opened.
        client.acceptsResource = [](std::string_view name) { return name.starts_with("Cars/"); };
        client.acceptsScene = [](std::string_view name) { return name == "Track"; };
        client.automaticallySyncScene = true;
        client.SetNickName("Ayla");
        // Both connections are only started here; each test first waits until they are ready.
        EXPECT_TRUE(client.ConnectTo(fmt::format("127.0.0.1:{}", server.Port()), std::string(kTicket)));
        EXPECT_TRUE(rival.connection.Open(fmt::format("127.0.0.1:{}", server.Port()), "Ben", std::string(kTicket), 10));
    }

    /// Frames of the engine, with the client's and the rival's share of each, until the condition holds.
    template <typename Condition>
    bool FramesUntil(Condition condition, double seconds = 10) {
        const double until = MonotonicSeconds() + seconds;
        while (MonotonicSeconds() < until) {
            // Messages are taken in before the engine runs its frame, so objects placed by them
            // are part of that same frame.
            client.Update();
            rival.connection.Poll();
            RunFrames(1);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    NetworkView* Made(int viewId) {
        for (const Ref<NetworkView>& each : made)
            if (each && each->viewId == viewId) return each.Get();
        return nullptr;
    }

    // Declared before the client and the rival, so both are destroyed while the server still runs.
    realtime::RealtimeServer server{
        {.port = 0, .checkTicket = [](std::string_view ticket) { return ticket == kTicket; }}};
    RealtimeClient client;
    Player rival;
    std::vector<Ref<NetworkView>> made;
    std::vector<std::pair<int, int>> hits;  // value, sender
};

TEST_F(RealtimeClientTest, PlacesCopiesFollowsTheirStreamsAndCallsAndFollowsTheMastersLevel) {
    int joined = 0;
    const Tracked listener;
    client.JoinedRoom.Add(&listener, [&] { ++joined; });
    ASSERT_TRUE(FramesUntil([&] { return client.IsConnectedAndReady() && rival.heard.connected == 1; }));
    // The rival creates the room and so becomes actor 1 and master. The client joins second as
    // actor 2, which fixes the ids and senders expected below.
    rival.connection.CreateRoom("duel", {}, "lobby");
    ASSERT_TRUE(FramesUntil([&] { return rival.heard.joined == 1; }));
    client.JoinRandomRoom({}, 2, MatchmakingMode::RandomMatching, "lobby", "");
    ASSERT_TRUE(FramesUntil([&] { return joined == 1; }));
    EXPECT_FALSE(client.IsMasterClient());

    // Ours: an id of our own range, streamed to the rival.
    SceneObject& mine = client.Instantiate("Cars/Net", Vec3(1, 0, 0), Quat(1, 0, 0, 0), 0);
    const NetworkView& ownView = mine.Get<NetworkView>();
    // The first id in the range of actor 2.
    EXPECT_EQ(ownView.ViewId(), 2001);
    EXPECT_TRUE(ownView.IsMine());
    ASSERT_TRUE(FramesUntil([&] { return !rival.heard.placed.empty() && !rival.heard.streams.empty(); }));
    EXPECT_EQ(rival.heard.placed[0].viewId, 2001);
    // The car's transform view streams four values with the position first, the same layout the
    // rival imitates below.
    EXPECT_EQ(rival.heard.streams[0].args.size(), 4u);
    EXPECT_EQ(rival.heard.streams[0].args[0], NetValue(Vec3(1, 0, 0)));

    // The rival's: only the templates the game takes, as copies owned by the rival.
    rival.connection.SendInstantiate(1001, "Cars/Net", Vec3(0, 0, 5), Quat(1, 0, 0, 0), 0);
    // The name does not begin with Cars/, so the client's predicate turns it down. The next
    // message has an accepted name, but a position that is not a number.
    rival.connection.SendInstantiate(1002, "Props/Bomb", Vec3(0, 0, 5), Quat(1, 0, 0, 0), 0);
    rival.connection.SendInstantiate(1004, "Cars/Net", Vec3(std::numeric_limits<float>::quiet_NaN()), Quat(1, 0, 0, 0),
                                     0);
    // Only the first of the three messages is awaited. That the others made nothing is checked
    // further down, after later messages have been handled.
    ASSERT_TRUE(FramesUntil([&] { return Made(1001) != nullptr; }));
    NetworkView& copy = *Made(1001);
    EXPECT_FALSE(copy.IsMine());
    EXPECT_EQ(copy.OwnerActorNumber(), 1);
    EXPECT_EQ(copy.object.transform.Position(), Vec3(0, 0, 5));
    rival.connection.SendRpc(1001, "Hit", RpcTarget::Others, {7}, true);
    // The string does not match the registered Int, so the call is dropped and hits keeps its
    // single entry.
    rival.connection.SendRpc(1001, "Hit", RpcTarget::Others, {std::string("not a number")}, false);
    // The copy is drawn from states in the past, so it needs a row of them spread over time.
    // Twelve steps 50 ms apart move x from 1 to 12, and passing 3 shows that the copy follows.
    for (int i = 1; i <= 12; ++i) {
        rival.connection.SendStream(1001, {Vec3(float(i), 0, 5), Vec3(0), 1.0f, Vec3(10, 0, 0)});
        FramesUntil([] { return false; }, 0.05);
    }
    ASSERT_TRUE(FramesUntil([&] { return copy.object.transform.Position().x > 3; }));
    EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{7, 1}}));
    EXPECT_EQ(made.size(), 2u);  // neither the bomb nor the car placed nowhere

    // A call to all runs here at once, and reaches the rival.
    copy.Rpc("Hit", RpcTarget::All, {9});
    // The entry is there as soon as the call returns, with no frame in between. The sender is 2,
    // the client itself, although the view belongs to the rival.
    EXPECT_EQ(hits.back(), (std::pair{9, 2}));
    ASSERT_TRUE(FramesUntil([&] { return !rival.heard.calls.empty(); }));
    EXPECT_EQ(rival.heard.calls[0].viewId, 1001);

    // The master loads the track and places its car at once: the copy lands in the track, not in the scene it leaves.
    rival.connection.SendLoadLevel("Track");
    // Sent without waiting for the scene to load, so the client has to hold this back until the
    // new scene is active.
    rival.connection.SendInstantiate(1003, "Cars/Net", Vec3(0), Quat(1, 0, 0, 0), 0);
    // Both have to be true in the same frame: a copy made too early would go down with the old
    // scene and never satisfy this.
    ASSERT_TRUE(FramesUntil([&] { return Scenes::ActiveName() == "Track" && Made(1003) != nullptr; }));
    EXPECT_FALSE(Made(1001));  // gone with the old scene

    // The rival leaves: its objects go with it.
    rival.connection.LeaveRoom();
    ASSERT_TRUE(FramesUntil([&] { return !Made(1003); }));
    // With the rival gone, the remaining player takes over as master.
    EXPECT_TRUE(client.IsMasterClient());
}

TEST_F(PlatformFixture, TheRealtimeClientStaysOfflineWithoutAnEndpointOrASession) {
    RealtimeClient& client = RealtimeClient::Get();
    // Without an endpoint or a session Connect returns false and the state stays where it began,
    // so no connection is under way.
    EXPECT_FALSE(client.Connect());
    EXPECT_EQ(client.State(), RealtimeState::PeerCreated);
    EXPECT_FALSE(client.IsConnected());
    // Disconnecting and updating a client that never connected must change nothing, so callers
    // need not ask for its state first.
    client.Disconnect();
    client.Update();
    EXPECT_FALSE(client.InRoom());
    EXPECT_EQ(client.CurrentRoom(), nullptr);

    // A join asked for while not connected fails in a later update, never inside the call.
    int failures = 0;
    const Tracked listener;
    client.JoinRandomFailed.Add(&listener, [&] { ++failures; });
    client.JoinRandomRoom({}, 2, MatchmakingMode::RandomMatching, "lobby", "");
    // Still zero: a listener that is called from within JoinRandomRoom could act on a caller which
    // has not finished its own step.
    EXPECT_EQ(failures, 0);
    client.Update();
    EXPECT_EQ(failures, 1);

    // Nicknames are kept as they are, cut to what the wire takes, and never inside a character.
    const struct {
        std::string given;
        std::string kept;
    } names[] = {{"Ayla <script>", "Ayla <script>"},
                 {std::string(70, 'a'), std::string(64, 'a')},
                 {std::string(63, 'a') + "ş", std::string(63, 'a')},
                 {std::string(62, 'a') + "şx", std::string(62, 'a') + "ş"}};
    // The limit is 64 bytes, not characters, and ş takes two bytes in UTF-8. After 63 letters it
    // would end at byte 65, so it is dropped whole and 63 remain. After 62 it ends exactly at 64
    // and stays, and only the x is cut.
    for (const auto& each : names) {
        client.SetNickName(each.given);
        EXPECT_EQ(client.NickName(), each.kept);
    }
}

}  // namespace
}  // namespace polvera
