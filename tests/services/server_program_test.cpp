#include <fcntl.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "support/server_process.h"
#include "support/temp_dir.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

/// One player's connection, as the game's client would make it.
class Player {
public:
    Player(int port, const std::string& deviceId) : client("127.0.0.1", port) {
        const Json login = Call("Login", {{"deviceId", deviceId}, {"createAccount", true}});
        ticket = login["data"]["sessionTicket"];
        id = login["data"]["playerId"];
    }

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
        EXPECT_EQ(bob.Call("SubtractVirtualCurrency", {{"currency", "TI"}, {"amount", 5}})["data"]["balance"], 0);

        EXPECT_EQ(Names(alice.Call("GetLeaderboard", {{"statistic", "Best Score Totals"}, {"count", 10}})),
                  (std::vector<std::string>{"Bob", "Alice"}));
        const Json around =
            alice.Call("GetLeaderboardAroundPlayer", {{"statistic", "Best Score Totals"}, {"count", 1}});
        EXPECT_EQ(around["data"]["entries"][0]["position"], 1);

        // Refused requests answer 4xx and leave the server serving.
        httplib::Client raw("127.0.0.1", server.port);
        EXPECT_EQ(raw.Post("/backend", "{\"operation\":", "application/json")->status, 400);
        EXPECT_EQ(raw.Post("/backend", std::string(200 * 1024, '{'), "application/json")->status, 413);
        EXPECT_EQ(raw.Get("/nothing-here")->status, 404);
        EXPECT_EQ(raw.Get("/probe")->status, 200);
        EXPECT_EQ(server.Signal(SIGKILL), -SIGKILL);
    }

    ServerProcess restarted(arguments, log);
    ASSERT_GT(restarted.port, 0);
    Player bob(restarted.port, "bob-device");
    EXPECT_EQ(Names(bob.Call("GetLeaderboard", {{"statistic", "Best Score Totals"}, {"count", 10}})),
              (std::vector<std::string>{"Bob", "Alice"}));
    EXPECT_EQ(bob.Call("GetUserData")["data"]["data"], Json({{"Win", "1"}, {"Lose", "0"}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const std::int64_t balance = bob.Call("GetInventory")["data"]["virtualCurrency"]["TI"];
    EXPECT_GE(balance, 2) << "tickets recharged while the server was down and after";
    EXPECT_LE(balance, 5);

    // A session opened before the kill still holds.
    Player alice(restarted.port, "alice-device");
    alice.ticket = aliceTicket;
    EXPECT_EQ(alice.Call("GetInventory")["status"], 200);
    EXPECT_EQ(restarted.Signal(SIGTERM), 0) << "a terminated server stops cleanly";

    // The log tells of every request, and of no secret.
    std::ifstream file(log);
    const std::string lines((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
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
