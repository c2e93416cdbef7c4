/*
 * Exercises the lobby filter and the packet codec by themselves, then drives the realtime service
 * without a network. A test's Send encodes a message and hands it to OnReceive; the service's
 * replies come back through the send hook, which decodes them into an inbox per peer, ready to be
 * read as soon as Send returns. Messages stay there until Take empties the inbox, so a test calls
 * Take before it checks that nothing new arrived. A client must pass through Connect before it can
 * host, join or relay. The last test uses the other service fixture to check which tickets count
 * as live sessions.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <map>
#include <random>
#include <set>

#include "service_fixture.h"
#include "services/realtime/lobby_filter.h"
#include "services/realtime/protocol.h"
#include "services/realtime/realtime_service.h"

namespace polvera::realtime {
namespace {

// --- the lobby filter

struct FilterCase {
    // A view without a copy, which is enough because the cases are string literals.
    std::string_view text;
    // Whether it matches {C0: 0, C1: 3, flag: true}, or nothing when the text must be refused.
    std::optional<bool> matches;
};

TEST(LobbyFilterTest, ParsesAndEvaluatesAgainstListedProperties) {
    // The values cover a number, a flag and a text. BETWEEN includes both ends, so C1 = 3 lies
    // within 3 AND 3, while the reversed range 4 AND 2 holds nothing. The flag compares as a
    // number, which makes "flag = 1" true.
    const NetProperties listed{{"C0", 0}, {"C1", 3}, {"flag", true}, {"name", std::string("x")}};
    const FilterCase cases[] = {
        {"C0 = 0 AND C1 BETWEEN 2 AND 4", true},
        {"C0 = 0 AND C1 BETWEEN 3 AND 3", true},
        {"C0 = 7 AND C1 BETWEEN 0 AND 3", false},
        {"c0 = 0 and c1 between 4 and 5", false},  // names keep their case; a name no room lists is unknown
        {"C0 = 0 and C1 between 4 and 5", false},
        {"C1 <> 3", false},
        {"C1 < 4 AND C1 > 2 AND C1 <= 3 AND C1 >= 3", true},
        {"C1 BETWEEN 4 AND 2", false},
        {"NOT C0 = 1", true},
        {"NOT (C0 = 0 OR C1 = 9)", false},
        {"C0 = 1 OR C1 = 3 AND C0 = 0", true},  // AND binds tighter than OR
        {"(C0 = 1 OR C1 = 3) AND C0 = 1", false},
        {"3 = C1", true},
        {"C1 = -3", false},
        {"C0 = C0", true},
        {"flag = 1", true},
        {"Missing = 1", false},
        {"NOT Missing = 1", false},       // unknown stays unknown under NOT
        {"Missing = 1 OR C0 = 0", true},  // but OR with a truth is true
        {"name = 0", false},              // a text is no number
        {"", true},
        {"   ", true},
        {"C0 =", std::nullopt},
        {"C0 = 0 AND", std::nullopt},
        {"C0 == 0", std::nullopt},
        {"C0 = 0 C1 = 1", std::nullopt},
        {"(C0 = 0", std::nullopt},
        {"C0 = 0)", std::nullopt},
        {"C1 BETWEEN 2 OR 4", std::nullopt},
        {"C0 = 'a'", std::nullopt},
        {"C0 = 0; DROP TABLE rooms", std::nullopt},
        {"C0 = 1.5", std::nullopt},
        {"C0 = 12abc", std::nullopt},
        {"C0 = 99999999999999999999999", std::nullopt},
        {"AND = 1", std::nullopt},
        {"C0", std::nullopt},
        {"C0 != 0", std::nullopt},
        {"((((((((((((((((((((C0 = 0))))))))))))))))))))", std::nullopt},  // deeper than a filter needs
    };
    // An empty expectation means that Parse must refuse the text; false means that it parses but
    // does not match.
    for (const FilterCase& each : cases) {
        const std::optional<LobbyFilter> filter = LobbyFilter::Parse(each.text);
        // Stops the test on a mismatch, because each.matches is dereferenced below whenever a
        // filter was parsed.
        ASSERT_EQ(filter.has_value(), each.matches.has_value()) << each.text;
        if (filter) {
            EXPECT_EQ(filter->Matches(listed), *each.matches) << each.text;
        }
    }
    // Three spaces parse as a filter that matches everything, so it is the length of 300 that is
    // refused here.
    EXPECT_FALSE(LobbyFilter::Parse(std::string(300, ' ')).has_value());
}

// --- the codec

TEST(RealtimeCodecTest, EveryKindOfValueSurvivesAndOversizedMessagesAreNotWritten) {
    // One entry for each kind of value under test, the empty one included. The text has 4 letters
    // but 8 bytes in UTF-8, so a length counted in letters would cut it.
    const NetProperties properties{{"none", NetValue{}},
                                   {"b", true},
                                   {"i", -7},
                                   {"f", 1.5f},
                                   {"d", 2.25},
                                   {"t", std::string("şöğü")},
                                   {"a", std::vector<std::int32_t>{1, 2, 3}},
                                   {"v", Vec3(1, 2, 3)}};
    // The second map holds the expected values. Its empty value stands for "not set" and must
    // survive the trip, or a conditional write would lose its condition.
    const Bytes packet = Encode(SetRoomProperties{properties, {{"W", NetValue{}}}});
    ASSERT_FALSE(packet.empty());
    const auto decoded = Decode(packet);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<SetRoomProperties>(*decoded).properties, properties);
    EXPECT_EQ(std::get<SetRoomProperties>(*decoded).expected, (NetProperties{{"W", NetValue{}}}));

    // Each message from here on breaks one bound, and Encode reports that with an empty packet. 33
    // entries are too many, while the 32 used further down are within the count.
    NetProperties tooMany;
    for (int i = 0; i < 33; ++i) tooMany[fmt::format("k{}", i)] = i;
    EXPECT_TRUE(Encode(SetPlayerProperties{tooMany}).empty());
    EXPECT_TRUE(Encode(SetPlayerProperties{{{std::string(65, 'n'), 1}}}).empty());
    EXPECT_TRUE(Encode(SetPlayerProperties{{{"t", std::string(257, 't')}}}).empty());
    EXPECT_TRUE(Encode(SetPlayerProperties{{{"a", std::vector<std::int32_t>(65)}}}).empty());
    EXPECT_TRUE(Encode(Rpc{.method = "m", .args = std::vector<NetValue>(65, 1)}).empty());
    // A packet past 4 KB, though each part is in bounds.
    NetProperties large;
    // 32 texts of 200 bytes make 6400 bytes before names and lengths are added, so the limit on
    // the whole packet is what stops this one.
    for (int i = 0; i < 32; ++i) large[fmt::format("k{}", i)] = std::string(200, 'x');
    EXPECT_TRUE(Encode(SetPlayerProperties{large}).empty());

    // A packet must be used up to its last byte, so one extra byte after a complete message makes
    // it invalid.
    Bytes trailing = Encode(Ping{1});
    trailing.push_back(0);
    EXPECT_FALSE(Decode(trailing));
    EXPECT_FALSE(Decode(std::vector<std::uint8_t>{0xff}));
    // The flag is the last byte of this message. Only 0 and 1 are flags, so 2 must be refused and
    // not read as true.
    Bytes badBool = Encode(SetRoomOpen{true});
    badBool.back() = 2;
    EXPECT_FALSE(Decode(badBool));
}

// --- the service, driven without a network

/// A service whose peers are in the test's hands: what the service sends each is decoded and kept.
class RealtimeServiceTest : public testing::Test {
protected:
    // The one ticket that the checkTicket hook accepts.
    static constexpr std::string_view kGoodTicket = "good";

    RealtimeServiceTest() {
        EXPECT_GE(sodium_init(), 0);
        // The service is built in the constructor's body, when libsodium is ready and the members
        // that the hooks reach through this already exist.
        service.emplace(
            RealtimeService::Hooks{.checkTicket = [](std::string_view ticket) { return ticket == kGoodTicket; },
                                   .send =
                                       [this](RealtimeService::PeerId peer, const Bytes& bytes, Channel) {
                                           // Every packet the service sends passes through here,
                                           // so each test on this fixture also checks that those
                                           // packets decode. One that does not is reported and
                                           // left out of the inbox.
                                           auto message = Decode(bytes);
                                           ASSERT_TRUE(message) << "the service sent a packet that does not decode";
                                           inbox[peer].push_back(std::move(*message));
                                       },
                                   .disconnect = [this](RealtimeService::PeerId peer) { closed.insert(peer); },
                                   .log = [this](std::string_view line) { logs.emplace_back(line); },
                                   .now = [this] { return clock; }},
            7);
    }

    // What a test holds of one connection. The keys are derived only after a Welcome, so a refused
    // client has none to use.
    struct Client {
        RealtimeService::PeerId peer;
        SessionKeys keys;
    };

    // Plays the client's side of the greeting: makes a key pair, announces the peer, sends Hello,
    // and derives the session keys from the public key in the Welcome. A refused client is
    // returned as well, so a test can look for its Refused message.
    Client Connect(std::string_view nick, std::string_view ticket = kGoodTicket) {
        const RealtimeService::PeerId peer = nextPeer++;
        Client client{peer, {}};
        std::array<std::uint8_t, kKeyBytes> secret{};
        PublicKey key{};
        crypto_kx_keypair(key.data(), secret.data());
        // The service has to know the peer before its first packet arrives.
        service->OnConnect(peer);
        Send(client, Hello{.nickName = std::string(nick), .ticket = std::string(ticket), .publicKey = key});
        if (const Welcome* welcome = Last<Welcome>(client)) {
            // libsodium fills the receive key first and the send key second. Both have the same
            // type, so swapping them would compile and then break the tests with sealed calls.
            EXPECT_EQ(crypto_kx_client_session_keys(client.keys.receive.data(), client.keys.send.data(), key.data(),
                                                    secret.data(), welcome->publicKey.data()),
                      0);
        }
        return client;
    }

    // Sends a message on the channel its kind belongs to: Stream on the stream channel, all others
    // on the reliable one. Tests that need the wrong channel call OnReceive themselves.
    void Send(const Client& client, const Message& message) {
        const Bytes bytes = Encode(message);
        // An empty packet means that the message broke a bound of the codec. Without this check, a
        // test that expects silence could pass because nothing real was sent.
        ASSERT_FALSE(bytes.empty());
        service->OnReceive(client.peer, bytes,
                           std::holds_alternative<Stream>(message) ? Channel::Stream : Channel::Reliable);
    }

    // Returns the inbox and leaves an empty one. Pointers that Last gave out for this client must
    // not be used afterwards, since they point into the messages moved out here.
    std::vector<Message> Take(const Client& client) { return std::exchange(inbox[client.peer], {}); }

    // Searches from the newest message back, so an older message of the same kind does not hide
    // the latest. The pointer leads into the inbox: another message to this client may move the
    // storage, so read it before sending more. Null means that no such message is waiting.
    template <typename T>
    const T* Last(const Client& client) {
        const std::vector<Message>& messages = inbox[client.peer];
        for (auto each = messages.rbegin(); each != messages.rend(); ++each)
            if (const T* found = std::get_if<T>(&*each)) return found;
        return nullptr;
    }

    // Copies the matches in the order they arrived, so the result stays valid after later sends or
    // a Take.
    template <typename T>
    std::vector<T> All(const Client& client) {
        std::vector<T> found;
        for (const Message& each : inbox[client.peer])
            if (const T* match = std::get_if<T>(&each)) found.push_back(*match);
        return found;
    }

    // Connects a client and has it create a room. C0 and C1 are listed in the lobby and can be
    // filtered on; "m" is set but not listed, so tests can tell the two apart. Without a name, the
    // room is called after the host.
    Client Host(std::string_view nick, int c0, int c1, std::string name = {}, int maxPlayers = 2) {
        Client client = Connect(nick);
        Send(client, CreateRoom{.name = name.empty() ? std::string(nick) + "'s room" : name,
                                .maxPlayers = maxPlayers,
                                .properties = {{"C0", c0}, {"C1", c1}, {"m", 54}},
                                .lobbyListed = {"C0", "C1"},
                                .lobby = "lobby"});
        return client;
    }

    // The expected size takes part in the match: the default of 2 fits Host's default, and a room
    // made for 3 needs 3 here.
    void Join(const Client& client, std::string_view filter, int expectedMax = 2) {
        Send(client, JoinRandom{.expectedMaxPlayers = expectedMax, .lobby = "lobby", .filter = std::string(filter)});
    }

    std::optional<RealtimeService> service;
    std::map<RealtimeService::PeerId, std::vector<Message>> inbox;
    std::set<RealtimeService::PeerId> closed;
    std::vector<std::string> logs;
    // Time stands still at this value unless a test moves it, so the service's view of "now" is
    // predictable.
    double clock = 100;
    // Counts up from 1. Tests that pick a peer number by hand use 99 or 1000 to stay clear of it.
    RealtimeService::PeerId nextPeer = 1;
};

TEST_F(RealtimeServiceTest, AConnectionWithoutALiveSessionIsRefusedAndIgnored) {
    const Client stranger = Connect("Mallory", "forged-ticket-123");
    ASSERT_TRUE(Last<Refused>(stranger));
    EXPECT_FALSE(Last<Welcome>(stranger));
    EXPECT_TRUE(closed.contains(stranger.peer));
    // Removes the Refused message, so the empty inbox below means that the CreateRoom got no
    // answer at all.
    Take(stranger);
    Send(stranger, CreateRoom{.name = "r", .lobby = "lobby"});
    EXPECT_TRUE(Take(stranger).empty());
    EXPECT_EQ(service->RoomCount(), 0u);
    // The log may mention the refusal but must not contain the ticket.
    for (const std::string& line : logs) EXPECT_EQ(line.find("forged"), std::string::npos) << line;

    const Client old = Connect("Old");
    Take(old);
    // The ticket is the good one, so it gives no reason to close this connection; the protocol
    // version is one too high.
    Hello outdated{.version = kProtocolVersion + 1, .ticket = std::string(kGoodTicket)};
    service->OnConnect(99);
    service->OnReceive(99, Encode(outdated), Channel::Reliable);
    EXPECT_TRUE(closed.contains(99));
}

TEST_F(RealtimeServiceTest, JoinsOnlyOpenVisibleRoomsWithRoomThatTheFilterAccepts) {
    const Client host = Host("Ayla", 0, 3);
    ASSERT_TRUE(Last<Joined>(host));
    EXPECT_EQ(Last<Joined>(host)->localActor, 1);
    EXPECT_EQ(Last<Joined>(host)->masterActor, 1);

    const Client wrongClass = Connect("Ben");
    Join(wrongClass, "C0 = 0 AND C1 BETWEEN 4 AND 5");
    ASSERT_TRUE(Last<JoinFailed>(wrongClass));
    EXPECT_EQ(Last<JoinFailed>(wrongClass)->code, FailCode::NoMatch);
    // The doubled sign makes the text unreadable as a filter, which has a code of its own. A
    // readable filter that fits no room gives NoMatch.
    Join(wrongClass, "C0 = = 0");
    EXPECT_EQ(Last<JoinFailed>(wrongClass)->code, FailCode::BadFilter);
    Join(wrongClass, "m = 54");  // "m" is not listed in the lobby
    EXPECT_EQ(Last<JoinFailed>(wrongClass)->code, FailCode::NoMatch);
    Join(wrongClass, "C0 = 0", 4);  // expects rooms of four
    EXPECT_EQ(Last<JoinFailed>(wrongClass)->code, FailCode::NoMatch);
    // Expected properties are compared with the room's own, listed or not. Here "m" is 54 and the
    // request wants 12.
    Send(wrongClass, JoinRandom{.expected = {{"m", 12}}, .expectedMaxPlayers = 2, .lobby = "lobby"});
    EXPECT_EQ(Last<JoinFailed>(wrongClass)->code, FailCode::NoMatch);
    Send(wrongClass, JoinRandom{.expectedMaxPlayers = 2, .lobby = "other", .filter = "C0 = 0"});
    EXPECT_EQ(Last<JoinFailed>(wrongClass)->code, FailCode::NoMatch);
    // None of the failed attempts may have put the client into a room, or the join below would
    // start from the wrong state.
    EXPECT_FALSE(Last<Joined>(wrongClass));

    // The range 2 to 4 includes the room's C1 of 3, where 4 to 5 did not.
    Join(wrongClass, "C0 = 0 AND C1 BETWEEN 2 AND 4");
    const Joined* joined = Last<Joined>(wrongClass);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->name, "Ayla's room");
    EXPECT_EQ(joined->localActor, 2);
    EXPECT_EQ(joined->masterActor, 1);
    // "m" could not be filtered on, but a player inside the room receives the full set of
    // properties.
    EXPECT_EQ(joined->properties.at("m"), NetValue(54));
    ASSERT_EQ(joined->players.size(), 2u);
    EXPECT_EQ(joined->players[0].nickName, "Ayla");
    ASSERT_TRUE(Last<PlayerEntered>(host));
    EXPECT_EQ(Last<PlayerEntered>(host)->player.nickName, "Ben");

    const Client late = Connect("Cem");
    // An empty filter accepts any room, so what stands in the way is that the one room already
    // holds 2 of 2 players.
    Join(late, "");
    EXPECT_EQ(Last<JoinFailed>(late)->code, FailCode::NoMatch);  // full

    const Client closedHost = Host("Deniz", 0, 3, "closed");
    Send(closedHost, SetRoomOpen{false});
    const Client hiddenHost = Connect("Ece");
    Send(hiddenHost, CreateRoom{.name = "hidden", .isVisible = false, .properties = {{"C0", 0}}, .lobby = "lobby"});
    // Three rooms exist now, one full, one closed and one hidden, and none may be offered.
    // Reopening the second makes it the only choice.
    Join(late, "C0 = 0");
    EXPECT_EQ(Last<JoinFailed>(late)->code, FailCode::NoMatch);
    Send(closedHost, SetRoomOpen{true});
    Join(late, "C0 = 0");
    ASSERT_TRUE(Last<Joined>(late));
    EXPECT_EQ(Last<Joined>(late)->name, "closed");

    const Client copycat = Connect("Fuat");
    Send(copycat, CreateRoom{.name = "closed", .lobby = "lobby"});
    ASSERT_TRUE(Last<JoinFailed>(copycat));
    // The flag tells a client that its CreateRoom failed and not a join.
    EXPECT_TRUE(Last<JoinFailed>(copycat)->creating);
    EXPECT_EQ(Last<JoinFailed>(copycat)->code, FailCode::NameTaken);
}

TEST_F(RealtimeServiceTest, EachMatchingModeChoosesAmongTheMatchingRoomsItsOwnWay) {
    // The order of making differs from the alphabetical one, so a choice by name would give other
    // results. With 64 places no room fills up during the test.
    for (const std::string name : {"b", "a", "c"}) Host(name, 0, 3, name, 64);  // made in this order
    Host("elsewhere", 7, 3, "elsewhere", 64);
    // Each joiner is a new client who stays, so the head counts grow from one call to the next.
    // The other room has C0 = 7 and must not turn up.
    const auto joinAll = [&](Matching matching, int count) {
        std::vector<std::string> chosen;
        for (int i = 0; i < count; ++i) {
            const Client joiner = Connect("joiner");
            Send(joiner, JoinRandom{.matching = matching, .lobby = "lobby", .filter = "C0 = 0"});
            chosen.push_back(Last<Joined>(joiner) ? Last<Joined>(joiner)->name : "none");
        }
        return chosen;
    };
    // The fullest room takes the newcomers, the oldest of equals first; turns go round in the order of making.
    EXPECT_EQ(joinAll(Matching::FillRoom, 3), std::vector<std::string>(3, "b"));
    // Room b holds 4 players by now and the others 1 each, yet taking turns starts at b and goes
    // on to a and c. That leaves 5, 2 and 2, so the next FillRoom picks b again.
    EXPECT_EQ(joinAll(Matching::Serial, 3), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(joinAll(Matching::FillRoom, 1), std::vector<std::string>{"b"});
    // With an even choice, the chance that 40 draws miss one of three rooms is about 3 in 10
    // million, so the test does not depend on luck in practice.
    const std::vector<std::string> random = joinAll(Matching::Random, 40);
    EXPECT_EQ(std::set<std::string>(random.begin(), random.end()), (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(RealtimeServiceTest, TheMasterPassesToTheNextPlayerAndAnEmptyRoomIsGone) {
    const Client first = Host("first", 0, 1, "hall", 3);
    const Client second = Connect("second");
    const Client third = Connect("third");
    // The expected size of 3 matches the host's room; the default of 2 would find nothing.
    Join(second, "", 3);
    Join(third, "", 3);
    Take(second);
    Take(third);

    Send(first, LeaveRoom{});
    EXPECT_TRUE(Last<Left>(first));
    // Actors 1, 2 and 3 were in the room. When 1 leaves, both others must hear the same news, with
    // 2 as the new master.
    for (const Client& each : {second, third}) {
        const PlayerLeft* left = Last<PlayerLeft>(each);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->actor, 1);
        EXPECT_EQ(left->masterActor, 2);
    }
    // The new master may load levels; the old one, elsewhere now, reaches nobody.
    Send(second, LoadLevel{.scene = "Track"});
    EXPECT_TRUE(Last<LoadLevel>(third));
    // A lost connection counts as leaving, so the role passes on once more, to actor 3.
    service->OnDisconnect(second.peer);
    EXPECT_EQ(Last<PlayerLeft>(third)->masterActor, 3);
    EXPECT_EQ(service->RoomCount(), 1u);
    Send(third, LeaveRoom{});
    EXPECT_EQ(service->RoomCount(), 0u);

    // Actor numbers are not reused within a room.
    const Client again = Host("again", 0, 1, "hall");
    // The name is free again once the room is gone, and the room made under it starts its own
    // count at 1.
    EXPECT_EQ(Last<Joined>(again)->localActor, 1);
}

TEST_F(RealtimeServiceTest, OfTwoConditionalWritesOnlyTheFirstHolds) {
    const Client a = Host("a", 0, 1);
    const Client b = Connect("b");
    Join(b, "");
    Take(a);
    Take(b);

    // The second map is the condition, and an empty value in it means "must not be set". W is
    // unset when the first write arrives, so it becomes 1. The second write then finds 1 where it
    // expects nothing and is dropped, so each player hears one change.
    Send(a, SetRoomProperties{{{"W", 1}}, {{"W", NetValue{}}}});
    Send(b, SetRoomProperties{{{"W", 2}}, {{"W", NetValue{}}}});
    for (const Client& each : {a, b}) {
        const auto changes = All<RoomChanged>(each);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].properties, (NetProperties{{"W", 1}}));
    }
    // A write that expects the value that holds now goes through; a removal is heard as an empty value.
    Send(b, SetRoomProperties{{{"W", 2}}, {{"W", 1}}});
    EXPECT_EQ(Last<RoomChanged>(a)->properties, (NetProperties{{"W", 2}}));
    Send(a, SetRoomProperties{{{"W", NetValue{}}}, {{"W", 1}}});
    // The removal expected 1 but W was 2, so nothing was sent and the count stays at the two
    // earlier changes.
    EXPECT_EQ(All<RoomChanged>(a).size(), 2u);
    // Without a condition the write goes through whatever W holds.
    Send(a, SetRoomProperties{{{"W", NetValue{}}}});
    EXPECT_EQ(Last<RoomChanged>(b)->properties, (NetProperties{{"W", NetValue{}}}));

    // Player b joined second and is therefore actor 2. The change is sent to its author as well as
    // to the other player.
    Send(b, SetPlayerProperties{{{"CarID", 12}, {"Mods", std::vector<std::int32_t>{3, 0, 1}}}});
    for (const Client& each : {a, b}) {
        const PlayerChanged* changed = Last<PlayerChanged>(each);
        ASSERT_TRUE(changed);
        EXPECT_EQ(changed->actor, 2);
        EXPECT_EQ(changed->properties.at("CarID"), NetValue(12));
    }
}

TEST_F(RealtimeServiceTest, TheRelayStampsTheSenderAndKeepsToTheRoom) {
    const Client a = Host("a", 0, 1, "one");
    const Client b = Connect("b");
    Join(b, "");
    const Client elsewhere = Host("c", 7, 1, "two");
    const Client roomless = Connect("d");
    Take(a);
    Take(b);
    Take(elsewhere);
    Take(roomless);
    // The counter runs over the life of the service, so the test compares with this value and not
    // with zero.
    const std::size_t droppedBefore = service->DroppedCount();

    // The client claims to be actor 2. View 1001 lies in the range of actor 1, which is who really
    // sends it.
    Send(a, Instantiate{.sender = 2, .viewId = 1001, .resource = "Cars/Rally"});
    const Instantiate* placed = Last<Instantiate>(b);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->sender, 1);  // the service says who sent it, whatever the sender wrote
    // The sender placed the object itself, so it gets no copy back.
    EXPECT_FALSE(Last<Instantiate>(a));
    Send(b, Instantiate{.viewId = 2001, .resource = "Cars/Rally"});

    Send(a, Rpc{.sender = 2, .viewId = 1001, .target = Target::All, .method = "CinematicFinished"});
    Send(b, Rpc{.viewId = 1001, .method = "SendFinalScore", .args = {10, 2.5f}});  // on the rival's copy
    // The clock stands at 100, so a sent time of 1e9 lies far ahead and has to be brought down
    // before it is relayed.
    Send(a, Stream{.sender = 2, .viewId = 1001, .sentTime = 1e9, .values = {5}});
    const auto calls = All<Rpc>(b);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, 1);
    EXPECT_EQ(calls[0].method, "CinematicFinished");
    EXPECT_EQ(All<Rpc>(a).size(), 1u);
    ASSERT_TRUE(Last<Stream>(b));
    EXPECT_EQ(Last<Stream>(b)->sender, 1);
    EXPECT_LE(Last<Stream>(b)->sentTime, clock);  // a time from the future is not believed
    // Nothing so far was dropped, b's call on a view it does not own included. Calls may name
    // another player's view; streams may not, as the next part shows.
    EXPECT_EQ(service->DroppedCount(), droppedBefore);
    Take(a);
    Take(b);

    // Dropped: views that are not the sender's, unknown views, level loads not from the master, the roomless.
    Send(b, Instantiate{.viewId = 1002, .resource = "Cars/Rally"});
    Send(b, Instantiate{.viewId = 2001, .resource = "Cars/Rally"});  // placed already
    Send(b, Stream{.viewId = 1001, .values = {1}});
    Send(b, Rpc{.viewId = 2999, .method = "Boo"});
    Send(b, LoadLevel{.scene = "Track"});
    Send(roomless, Rpc{.viewId = 1001, .method = "Boo"});
    Send(roomless, LoadLevel{.scene = "Track"});
    Send(roomless, Stream{.viewId = 1001, .values = {1}});
    Send(b, Pong{});  // only the service sends that
    EXPECT_TRUE(Take(a).empty());
    EXPECT_TRUE(Take(elsewhere).empty());
    EXPECT_TRUE(Take(roomless).empty());
    // Nine messages were sent since the count was last checked, and each must add exactly one.
    EXPECT_EQ(service->DroppedCount(), droppedBefore + 9);

    // A stream on the reliable channel, or anything else on the stream channel, is not taken either.
    service->OnReceive(a.peer, Encode(Stream{.viewId = 1001, .values = {1}}), Channel::Reliable);
    service->OnReceive(a.peer, Encode(Ping{}), Channel::Stream);
    EXPECT_TRUE(Take(b).empty());

    // A player who comes later finds what the others placed; one who leaves takes theirs along.
    Send(b, LeaveRoom{});
    const Client newcomer = Connect("e");
    // The filter leaves out the second room, whose C0 is 7.
    Join(newcomer, "C0 = 0");
    // View 1001 is still there because its owner stayed. View 2001 went with player b, so a count
    // of 2 would mean that it was kept.
    EXPECT_EQ(All<Instantiate>(newcomer).size(), 1u);
}

TEST_F(RealtimeServiceTest, AnEncryptedCallIsOpenedAndSealedAgainForEachReceiver) {
    const Client a = Host("a", 0, 1);
    const Client b = Connect("b");
    Join(b, "");
    Send(a, Instantiate{.viewId = 1001, .resource = "Cars/Rally"});
    // Packs the method's name and arguments into one block, so both are hidden once it is sealed.
    // The call that carries it leaves its own method and arguments empty.
    const Bytes call = EncodeCall("SendFinalScore", std::vector<NetValue>{1234, 61.5f});
    Send(a, Rpc{.viewId = 1001, .sealed = Seal(call, a.keys.send)});
    const Rpc* relayed = Last<Rpc>(b);
    ASSERT_TRUE(relayed);
    // Each player shares keys with the service and not with other players. The service therefore
    // opens the call with the sender's key and seals it anew for the receiver, who could not open
    // it otherwise.
    EXPECT_FALSE(Open(relayed->sealed, a.keys.receive));  // not sealed with the sender's key
    const std::optional<Bytes> opened = Open(relayed->sealed, b.keys.receive);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, call);

    // This ends the use of the relayed pointer; the opened bytes are a copy of their own.
    Take(b);
    Bytes forged = Seal(call, a.keys.send);
    // One flipped bit is enough to make the seal fail. The next call is intact but sealed with b's
    // key, so it does not open under a's either.
    forged.back() ^= 1;
    Send(a, Rpc{.viewId = 1001, .sealed = forged});
    Send(a, Rpc{.viewId = 1001, .sealed = Seal(call, b.keys.send)});
    EXPECT_TRUE(Take(b).empty());
}

// Packets as a client might send them, to be mutated.
std::vector<Bytes> WellFormedPackets() {
    // A fixed key instead of a random one keeps these packets the same on each run.
    PublicKey key{};
    key.fill(9);
    const std::vector<Message> messages{
        Hello{.nickName = "n", .ticket = "good", .publicKey = key},
        Ping{1.5},
        JoinRandom{.expected = {{"m", 54}},
                   .expectedMaxPlayers = 2,
                   .lobby = "lobby",
                   .filter = "C0 = 0 AND C1 BETWEEN 2 AND 4"},
        CreateRoom{
            .name = "r", .properties = {{"C0", 0}, {"v", Vec3(1, 2, 3)}}, .lobbyListed = {"C0"}, .lobby = "lobby"},
        LeaveRoom{},
        SetRoomProperties{{{"W", 1}, {"t", std::string("text")}}, {{"W", NetValue{}}}},
        SetRoomOpen{false},
        SetPlayerProperties{{{"Mods", std::vector<std::int32_t>{1, 2, 3}}, {"d", 2.5}}},
        Instantiate{.viewId = 1001, .resource = "Cars/Rally", .position = {1, 2, 3}},
        Rpc{.viewId = 1001, .method = "SendFinalScore", .args = {1, 2.5f, true}},
        Rpc{.viewId = 1001, .sealed = Bytes(60, 3)},
        Stream{.viewId = 1001, .sentTime = 99, .values = {Vec3(1, 2, 3), 0.5f}},
        LoadLevel{.scene = "Track"},
        KeepFor{5},
    };
    std::vector<Bytes> packets;
    for (const Message& each : messages) packets.push_back(Encode(each));
    return packets;
}

// Returns a damaged copy of the packet, in one of five ways. The result may be empty, and it may
// still be valid, for instance when two flips hit the same bit.
Bytes Mutate(Bytes packet, std::mt19937_64& random) {
    // Gives an index below the bound, or 0 when the bound is 0, which avoids a division by zero.
    // An index of 0 is still out of range for an empty packet, so the cases that index into it
    // check for that.
    const auto pick = [&random](std::size_t bound) { return std::size_t(random() % std::max<std::size_t>(bound, 1)); };
    switch (random() % 5) {
        case 0:  // bit flips
            for (int i = 0, n = 1 + int(random() % 4); i < n && !packet.empty(); ++i)
                packet[pick(packet.size())] ^= std::uint8_t(1 << (random() % 8));
            break;
        // The new size lies between 0 and one less than the old, so a packet that is not empty
        // does get shorter.
        case 1: packet.resize(pick(packet.size())); break;  // truncated
        case 2:                                             // a length or count that lies
            if (!packet.empty()) packet[pick(packet.size())] = std::uint8_t(random() % 2 ? 0xff : random());
            break;
        case 3:  // random bytes after a valid kind
            // The size becomes 1 to 64 bytes. The first byte, which tells the kind, is left alone,
            // so the random rest reaches the decoder of a real message.
            packet.resize(1 + pick(64));
            for (std::size_t i = 1; i < packet.size(); ++i) packet[i] = std::uint8_t(random());
            break;
        default:  // bytes added
            // One more than the size is allowed as a position, so that a byte can also be added at
            // the very end.
            for (int i = 0, n = 1 + int(random() % 8); i < n; ++i)
                packet.insert(packet.begin() + std::ptrdiff_t(pick(packet.size() + 1)), std::uint8_t(random()));
    }
    return packet;
}

TEST_F(RealtimeServiceTest, MutatedPacketsNeverUpsetTheService) {
    // The seed is fixed, so a failure comes back when the same build runs again.
    std::mt19937_64 random(20261230);
    const std::vector<Bytes> corpus = WellFormedPackets();
    // Attackers at each stage: before the greeting, greeted and roomless, in a room with a victim.
    const RealtimeService::PeerId fresh = 1000;
    // This peer is announced but has sent no Hello, so its packets meet the service in its
    // earliest state.
    service->OnConnect(fresh);
    const Client greeted = Connect("greeted");
    Host("victim", 0, 3, "target");
    const Client inside = Connect("inside");
    Join(inside, "");
    const RealtimeService::PeerId attackers[] = {fresh, greeted.peer, inside.peer};
    // State carries over from one packet to the next: a packet that still decodes may leave the
    // room or change its properties. The loop therefore tries mixed sequences and not just single
    // packets.
    for (int i = 0; i < 10000; ++i) {
        const Bytes packet = Mutate(corpus[random() % corpus.size()], random);
        service->OnReceive(attackers[random() % 3], packet, random() % 2 ? Channel::Stream : Channel::Reliable);
    }
    // Whatever reached the victim decoded (the hooks check that); the service still serves a well-formed client.
    const Client newcomer = Host("newcomer", 5, 5, "fresh room");
    ASSERT_TRUE(Last<Joined>(newcomer));
    const Client partner = Connect("partner");
    // Both values are pinned to 5, which sets the new room apart from the target room with 0 and
    // 3.
    Join(partner, "C0 = 5 AND C1 BETWEEN 5 AND 5");
    ASSERT_TRUE(Last<Joined>(partner));
    EXPECT_EQ(Last<Joined>(partner)->name, "fresh room");
    // The view number is computed from the actor's own number, because a view outside the sender's
    // range would be dropped and the last check would fail.
    Send(newcomer, Instantiate{.viewId = Last<Joined>(newcomer)->localActor * kViewsPerActor + 1, .resource = "x"});
    EXPECT_TRUE(Last<Instantiate>(partner));
}

}  // namespace
}  // namespace polvera::realtime

namespace polvera::services {
namespace {

// Checks IsLiveSession with a ticket from a real login, with texts that are not tickets, and after
// the session has run out.
TEST_F(ServiceTest, TheRealtimeServiceAdmitsOnlyLiveSessions) {
    const std::string ticket = LogIn("device-1");
    EXPECT_TRUE(service->IsLiveSession(ticket));
    EXPECT_FALSE(service->IsLiveSession(""));
    // Loses the first character and gains one at the end, so the length is right and most of the
    // text is real, yet it must not pass.
    EXPECT_FALSE(service->IsLiveSession(ticket.substr(1) + "0"));
    EXPECT_FALSE(service->IsLiveSession("not a ticket at all"));
    // Moves the clock 400 days ahead, or 34,560,000 seconds. The ticket stays the same, so time
    // alone makes the difference.
    now += 400 * 24 * 3600;  // long after any session ends
    EXPECT_FALSE(service->IsLiveSession(ticket));
}

}  // namespace
}  // namespace polvera::services
