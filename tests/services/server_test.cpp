/*
 * Runs a BackendServer inside the test process, on a thread of its own, and sends it requests over
 * loopback. The service behind it comes from ServiceTest, so a test can change state over HTTP and
 * then read it directly with Must. The test's clock stands still throughout, so no recharge or new
 * week alters the numbers.
 */
#include <httplib.h>

#include <thread>

#include "services/backend_server.h"
#include "services/service_fixture.h"

namespace polvera::services {
namespace {

using Json = nlohmann::json;

class ServerTest : public ServiceTest {
protected:
    // The order matters: the base class creates the service, the server is built on it, and the
    // thread starts last because it uses the server at once. Settings is static as it runs before
    // any of these exist.
    ServerTest() : ServiceTest(Settings()), server(*service, {.threads = 8}), serving([this] { server.Run(); }) {}
    ~ServerTest() override {
        // Stop lets Run return so that join can finish. Destroying a thread that hasn't been
        // joined would end the whole test program.
        server.Stop();
        serving.join();
    }

    static ServiceSettings Settings() {
        ServiceSettings settings;
        settings.countryCode = "DE";
        settings.lookUpKey = "lookupkey123456";
        settings.consentKey = "consentkey0123456789abcdefghijkl";
        return settings;
    }

    BackendServer server;
    std::thread serving;
};

TEST_F(ServerTest, TheOutsideServicesAnswerInTheirOwnShape) {
    httplib::Client client("127.0.0.1", server.Port());
    const auto found = client.Get("/json/?fields=countryCode,status&key=lookupkey123456");
    ASSERT_TRUE(found);
    EXPECT_EQ(Json::parse(found->body), Json({{"status", "success"}, {"countryCode", "DE"}}));
    EXPECT_EQ(client.Get("/json/?fields=countryCode,status&key=guess")->status, 403);

    const std::string record =
        R"({"subject":{"id":"device-1","verified":false},"legal_notices":[{"identifier":"privacy_policy"},)"
        R"({"identifier":"consent"}],"preferences":{"consent":true}})";
    const auto recorded = client.Post("/consent/", {{"ApiKey", settings.consentKey}}, record, "application/json");
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->status, 200);
    EXPECT_EQ(Json::parse(recorded->body), Json({{"recorded", true}, {"consent", true}}));
    EXPECT_EQ(client.Post("/consent/", record, "application/json")->status, 403);
    // The key is right here, so the 400 is for the broken JSON alone.
    EXPECT_EQ(client.Post("/consent/", {{"ApiKey", settings.consentKey}}, "{\"subject\"", "application/json")->status,
              400);

    const auto probe = client.Get("/probe");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->status, 200);
}

// Each round takes 1 ticket and adds 2, so 40 rounds lift the balance from 5 to 45, and the rating
// reaches 5 * 40 = 200. A single lost update would leave a lower or higher total.
TEST_F(ServerTest, ManyPlayersAtOnceLoseNoChange) {
    constexpr int kPlayers = 8;
    constexpr int kRounds = 40;
    std::vector<std::string> tickets;
    for (int i = 0; i < kPlayers; ++i) tickets.push_back(LogIn("device-" + std::to_string(i)));

    // Each player spends and earns tickets and rating from a connection of its own, all at the same time.
    std::vector<std::thread> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.emplace_back([this, ticket = tickets[static_cast<std::size_t>(i)]] {
            httplib::Client client("127.0.0.1", server.Port());
            const auto send = [&](const std::string& operation, const Json& arguments) {
                // The answers aren't looked at: a request that failed shows up in the totals
                // below.
                client.Post("/backend",
                            Json{{"operation", operation}, {"ticket", ticket}, {"arguments", arguments}}.dump(),
                            "application/json");
            };
            for (int round = 0; round < kRounds; ++round) {
                send("SubtractVirtualCurrency", {{"currency", "TI"}, {"amount", 1}});
                send("AddVirtualCurrency", {{"currency", "TI"}, {"amount", 2}});
                send("UpdateStatistics", {{"statistics", {{{"statistic", "Multiplayer Rating"}, {"value", 5}}}}});
            }
        });
    }
    for (std::thread& player : players) player.join();

    for (const std::string& ticket : tickets)
        EXPECT_EQ(Must("GetInventory", ticket)["virtualCurrency"]["TI"], 5 + kRounds);
    const Json board = Must("GetLeaderboard", tickets[0], {{"statistic", "Multiplayer Rating"}, {"count", 100}});
    ASSERT_EQ(board["entries"].size(), std::size_t{kPlayers});
    for (const Json& entry : board["entries"]) EXPECT_EQ(entry["value"], 5 * kRounds);
}

}  // namespace
}  // namespace polvera::services
