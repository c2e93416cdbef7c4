/*
 * Starts the server program as a process of its own and checks it from outside, by its start-up
 * lines, answers, log and exit status. A test puts its files into a TempDir, starts a
 * ServerProcess and, once that reports a port above 0, talks to it over HTTP, TLS or ENet. Player
 * logs in on construction and sends the ticket it got with its later calls. The same ticket links
 * the two services: Greet presents it to the real-time port.
 */
#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "services/realtime/protocol.h"
#include "services/realtime/realtime_server.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

/// One player's connection, as the game's client would make it.
class Player {
public:
    // With createAccount set, one call serves a first visit and a return alike: after the restart
    // bob-device must get back the account that already holds Bob's data.
    Player(int port, const std::string& deviceId) : client("127.0.0.1", port) {
        const Json login = Call("Login", {{"deviceId", deviceId}, {"createAccount", true}});
        ticket = login["data"]["sessionTicket"];
        id = login["data"]["playerId"];
    }

    // Adds the HTTP status to the parsed body, so that one Json carries both. Status 0 means that
    // no HTTP answer came at all, and then there is no data either. The Login call itself goes out
    // with an empty ticket.
    Json Call(const std::string& operation, Json arguments = Json::object()) {
        const auto result =
            client.Post("/backend", Json{{"operation", operation}, {"ticket", ticket}, {"arguments", arguments}}.dump(),
                        "application/json");
        if (!result) return {{"status", 0}};
        Json answer = Json::parse(result->body);
        answer["status"] = result->status;
        return answer;
    }

    httplib::Client client;
    std::string ticket;
    std::string id;
};

std::vector<std::string> Names(const Json& answer) {
    std::vector<std::string> names;
    for (const Json& entry : answer["data"]["entries"]) names.push_back(entry["displayName"]);
    return names;
}

TEST(ServerProgramTest, TwoPlayersSeeEachOtherAndAKilledServerLosesNothing) {
    TempDir folder;
    const auto settings = folder.Write("settings.json", R"({"currencies": {"TI": {"rechargeSeconds": 1}}})");
    const std::vector<std::string> arguments = {"--data-dir", (folder / "data").string(), "--port", "0",
                                                "--settings", settings.string()};
    const std::string log = (folder / "server.log").string();
    std::string aliceTicket;
    std::string bobTicket;
    {
        ServerProcess server(arguments, log);
        ASSERT_GT(server.port, 0) << server.firstLine;
        EXPECT_NE(server.firstLine.find("http://127.0.0.1:"), std::string::npos) << "loopback unless told otherwise";

        Player alice(server.port, "alice-device");
        Player bob(server.port, "bob-device");
        aliceTicket = alice.ticket;
        bobTicket = bob.ticket;
        alice.Call("UpdateDisplayName", {{"displayName", "Alice"}});
        bob.Call("UpdateDisplayName", {{"displayName", "Bob"}});
        alice.Call("UpdateStatistics", {{"statistics", {{{"statistic", "Best Score Totals"}, {"value", 1000}}}}});
        bob.Call("UpdateStatistics", {{"statistics", {{{"statistic", "Best Score Totals"}, {"value", 2000}}}}});
        bob.Call("UpdateUserData", {{"data", {{"Win", "1"}, {"Lose", "0"}}}});
        // All five tickets are spent, so a balance found after the restart comes from recharging
        // alone.
        EXPECT_EQ(bob.Call("SubtractVirtualCurrency", {{"currency", "TI"}, {"amount", 5}})["data"]["balance"], 0);

        EXPECT_EQ(Names(alice.Call("GetLeaderboard", {{"statistic", "Best Score Totals"}, {"count", 10}})),
                  (std::vector<std::string>{"Bob", "Alice"}));
        const Json around =
            alice.Call("GetLeaderboardAroundPlayer", {{"statistic", "Best Score Totals"}, {"count", 1}});
        // Positions count from 0: Bob's 2000 stands at 0 and Alice's 1000 at 1. A count of 1
        // leaves just the asking player.
        EXPECT_EQ(around["data"]["entries"][0]["position"], 1);

        // Refused requests answer 4xx and leave the server serving.
        httplib::Client raw("127.0.0.1", server.port);
        EXPECT_EQ(raw.Post("/backend", "{\"operation\":", "application/json")->status, 400);
        // These 204800 braces aren't valid JSON either, but the answer must be 413 and not 400:
        // size is judged before content.
        EXPECT_EQ(raw.Post("/backend", std::string(200 * 1024, '{'), "application/json")->status, 413);
        EXPECT_EQ(raw.Get("/nothing-here")->status, 404);
        EXPECT_EQ(raw.Get("/probe")->status, 200);
        // SIGKILL can't be caught, so the server has no chance to save on its way out. A negative
        // number stands for an end by signal, 0 for a clean exit.
        EXPECT_EQ(server.Signal(SIGKILL), -SIGKILL);
    }

    ServerProcess restarted(arguments, log);
    ASSERT_GT(restarted.port, 0);
    Player bob(restarted.port, "bob-device");
    EXPECT_EQ(Names(bob.Call("GetLeaderboard", {{"statistic", "Best Score Totals"}, {"count", 10}})),
              (std::vector<std::string>{"Bob", "Alice"}));
    EXPECT_EQ(bob.Call("GetUserData")["data"]["data"], Json({{"Win", "1"}, {"Lose", "0"}}));
    // At one ticket a second, 2.1 seconds hold at least two whole periods, hence a balance of 2 or
    // more. The time around the restart counts too, so the exact number varies, up to the maximum
    // of 5.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const std::int64_t balance = bob.Call("GetInventory")["data"]["virtualCurrency"]["TI"];
    EXPECT_GE(balance, 2) << "tickets recharged while the server was down and after";
    EXPECT_LE(balance, 5);

    // A session opened before the kill still holds.
    Player alice(restarted.port, "alice-device");
    // The constructor has just logged Alice in anew. Putting the earlier ticket back shows that it
    // outlives both the process and a newer login.
    alice.ticket = aliceTicket;
    EXPECT_EQ(alice.Call("GetInventory")["status"], 200);
    EXPECT_EQ(restarted.Signal(SIGTERM), 0) << "a terminated server stops cleanly";

    // The log tells of every request, and of no secret.
    std::ifstream file(log);
    const std::string lines((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // UpdateStatistics was called before the kill only, so finding it here also shows that the
    // second start kept the earlier log.
    EXPECT_NE(lines.find("POST /backend UpdateStatistics 200"), std::string::npos) << lines;
    for (const std::string& secret : {std::string("alice-device"), std::string("bob-device"), aliceTicket, bobTicket})
        EXPECT_EQ(lines.find(secret), std::string::npos) << secret;
}

TEST(ServerProgramTest, WithACertificateItSpeaksOnlyVerifiedTls) {
    TempDir folder;
    const std::string certificate = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -addext "
        "subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + certificate + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);

    ServerProcess server(
        {"--data-dir", (folder / "data").string(), "--port", "0", "--cert", certificate, "--key", key});
    ASSERT_GT(server.port, 0) << server.firstLine;
    EXPECT_NE(server.firstLine.find("https://"), std::string::npos);

    httplib::SSLClient trusting("127.0.0.1", server.port);
    trusting.set_ca_cert_path(certificate.c_str());
    trusting.enable_server_certificate_verification(true);
    const auto probe = trusting.Get("/probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);

    httplib::SSLClient stranger("127.0.0.1", server.port);
    // Same server and same check as above, but without the certificate as its CA: the handshake
    // fails, and the result is empty.
    stranger.enable_server_certificate_verification(true);
    EXPECT_FALSE(stranger.Get("/probe")) << "a certificate nobody vouches for is refused";
    httplib::Client plain("127.0.0.1", server.port);
    plain.set_read_timeout(2, 0);
    const auto unencrypted = plain.Get("/probe");
    EXPECT_TRUE(!unencrypted || unencrypted->status != 200);
}

TEST(ServerProgramTest, ABadCommandLineEndsTheProgramWithAnError) {
    TempDir folder;
    const std::string data = (folder / "data").string();
    const std::string cert = folder.Write("cert.pem", "not a certificate").string();
    const std::string settings =
        folder.Write("settings.json", R"({"currencies": {"TI": {"rechargeMax": -1}}})").string();
    // Wrong in turn: no data folder, no port, a port above 65535, a certificate without a key,
    // files that hold no certificate, an address part above 255, and a negative rechargeMax.
    const std::vector<std::vector<std::string>> cases = {
        {"--port", "0"},
        {"--data-dir", data},
        {"--data-dir", data, "--port", "70000"},
        {"--data-dir", data, "--port", "0", "--cert", cert},
        {"--data-dir", data, "--port", "0", "--cert", cert, "--key", cert},
        {"--data-dir", data, "--port", "0", "--bind", "256.1.1.1"},
        {"--data-dir", data, "--port", "0", "--settings", settings},
    };
    for (const auto& arguments : cases) {
        ServerProcess server(arguments);
        EXPECT_EQ(server.port, 0) << server.firstLine;
        EXPECT_NE(server.Wait(), 0) << arguments.back();
    }
}

}  // namespace
}  // namespace polvera::services

namespace polvera::services {
namespace {

/// A UDP port that was free a moment ago.
int FreeUdpPort() {
    // The zeroed address asks for port 0, so the system picks a free one. getsockname reads the
    // choice and has to run before the socket is closed.
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

/// What the real-time service first answers a greeting with this ticket.
std::optional<realtime::Message> Greet(int port, const std::string& ticket) {
    realtime::StartNetworking();
    ENetHost* host = enet_host_create(nullptr, 1, realtime::kChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = enet_uint16(port);
    ENetPeer* peer = enet_host_connect(host, &address, realtime::kChannelCount, 0);
    std::optional<realtime::Message> answer;
    ENetEvent event{};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // enet_host_connect only starts the connection; enet_host_service carries it on, waiting up to
    // 100 ms a turn. The loop ends with an answer, after ten seconds or on a negative result, and
    // without an answer the caller gets nullopt.
    while (!answer && std::chrono::steady_clock::now() < until && enet_host_service(host, &event, 100) >= 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            realtime::Hello hello{.nickName = "Ayla", .ticket = ticket};
            // The secret key lands in a temporary array and is lost. That is enough here, as the
            // test goes no further than the first answer.
            crypto_kx_keypair(hello.publicKey.data(), std::array<std::uint8_t, 32>{}.data());
            const realtime::Bytes bytes = realtime::Encode(hello);
            // ENet copies the bytes into the packet with these flags, so the local buffer may go
            // out of scope before the packet is sent.
            enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            answer = realtime::Decode(std::span(event.packet->data, event.packet->dataLength));
            enet_packet_destroy(event.packet);
        }
        event = {};
    }
    enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(host);
    return answer;
}

TEST(ServerProgramTest, TheRealtimeServiceBesideTheHttpServerAdmitsSignedInPlayersOnly) {
    TempDir folder;
    const int realtimePort = FreeUdpPort();
    // The 2 stands for two start-up lines: firstLine for HTTP, and one in moreLines for the
    // real-time service.
    ServerProcess server(
        {"--data-dir", (folder / "data").string(), "--port", "0", "--realtime-port", std::to_string(realtimePort)},
        (folder / "server.log").string(), 2);
    ASSERT_GT(server.port, 0) << server.firstLine;
    ASSERT_EQ(server.moreLines.size(), 1u);
    EXPECT_EQ(server.moreLines[0], fmt::format("realtime listening on 127.0.0.1:{}\n", realtimePort));

    Player alice(server.port, "alice-device");
    const auto welcomed = Greet(realtimePort, alice.ticket);
    ASSERT_TRUE(welcomed);
    EXPECT_TRUE(std::holds_alternative<realtime::Welcome>(*welcomed));
    // The made-up ticket is as long as the real one, so it is refused for its value and not for
    // its length.
    const auto refused = Greet(realtimePort, std::string(alice.ticket.size(), 'a'));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(std::holds_alternative<realtime::Refused>(*refused));

    EXPECT_EQ(server.Signal(SIGTERM), 0);
    std::ifstream log(folder / "server.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(alice.ticket), std::string::npos) << "a ticket reached the log";
}

}  // namespace
}  // namespace polvera::services
