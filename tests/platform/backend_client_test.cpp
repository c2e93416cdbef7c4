/*
 * Plays the game's backend client over real HTTP, first against the server program in a process of
 * its own, then against an in-process HTTP server whose status and body the test sets. Session
 * owns one client and turns its callbacks into return values by calling Update until the answer is
 * there, so the tests read from top to bottom. The sessions of the first test share nothing but
 * the server, so what one player sees of another has passed through the service. In the second
 * test status and body have to be set before the request that is to receive them.
 */
#include "platform/backend/backend_client.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include "support/server_process.h"
#include "support/temp_dir.h"

namespace polvera {
namespace {

using Entries = std::vector<LeaderboardEntry>;

/// The game's client against a service, pumped as the game's frames would pump it.
class Session {
public:
    explicit Session(std::unique_ptr<BackendTransport> transport) : client(std::move(transport)) {}

    /// Runs frames of a few milliseconds until the answer has come; the value, or the failure's message.
    template <typename T, typename Start>
    BackendResult<T> Await(Start start) {
        std::optional<BackendResult<T>> answer;
        // The answer may come inside start itself or in a later Update. The loop tests for it
        // before its first frame, so an immediate answer costs no wait.
        start([&answer](const BackendResult<T>& result) { answer = result; });
        // 2000 frames with 5 ms of sleep each give at least ten seconds. The client's own
        // time-outs have to end sooner, or a failure that the client would have reported shows up
        // as the exception below.
        for (int frame = 0; frame < 2000 && !answer; ++frame) {
            client.Update();
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!answer) throw std::runtime_error("no answer within the time-outs");
        return *answer;
    }

    // For logins that are expected to succeed: the value is unwrapped without a look at Ok().
    // Tests of failing logins call Await themselves.
    std::string LogIn(const std::string& deviceId) {
        return Await<BackendLogin>([&](auto done) { client.LoginWithDeviceId(deviceId, true, done); })
            .value.value()
            .playerId;
    }

    BackendClient client;
};

std::vector<std::string> Names(const Entries& entries) {
    std::vector<std::string> names;
    for (const LeaderboardEntry& entry : entries) names.push_back(entry.displayName);
    return names;
}

TEST(BackendClientTest, TwoGamesAgainstOneServerSeeEachOtherAndAKilledServerLosesNothing) {
    TempDir folder;
    // Port 0 lets the system pick a free port; the one really taken is read from server->port once
    // the process is up.
    const std::vector<std::string> arguments = {"--data-dir", (folder / "data").string(), "--port", "0"};
    auto server = std::make_unique<ServerProcess>(arguments);
    ASSERT_GT(server->port, 0) << server->firstLine;
    const std::string url = "http://127.0.0.1:" + std::to_string(server->port);

    const auto play = [&url](const std::string& device, const std::string& name, int score) {
        Session game(BackendTransport::OverHttp(url));
        game.LogIn(device);
        EXPECT_TRUE(game.client.IsLoggedIn());
        EXPECT_TRUE(game.Await<std::string>([&](auto done) { game.client.UpdateDisplayName(name, done); }).Ok());
        EXPECT_TRUE(game.Await<BackendClient::Done>(
                            [&](auto done) { game.client.UpdateStatistic("Best Score Totals", score, done); })
                        .Ok());
        const auto spent =
            game.Await<CurrencyChange>([&](auto done) { game.client.SubtractVirtualCurrency("TI", 1, done); });
        // One ticket was spent and 4 are left, so a new player starts with 5. This holds because
        // each device plays just once in this test.
        EXPECT_EQ(spent.value.value().balance, 4);
    };
    play("device-a", "Alice", 900);
    // The markup in the name has to come back character for character in the leaderboard below.
    play("device-b", "<b>Bob</b>", 1200);

    // Reads without spending or scoring, so it can run before and after the kill and expect the
    // same answers.
    const auto check = [&url] {
        Session game(BackendTransport::OverHttp(url));
        game.LogIn("device-a");
        const auto top =
            game.Await<Entries>([&](auto done) { game.client.GetLeaderboard("Best Score Totals", 0, 10, done); });
        EXPECT_EQ(Names(top.value.value()), (std::vector<std::string>{"<b>Bob</b>", "Alice"}));
        const auto mine = game.Await<Entries>(
            [&](auto done) { game.client.GetLeaderboardAroundPlayer("Best Score Totals", 1, done); });
        // Positions count from zero: Alice's 900 stands behind Bob's 1200, which puts her at 1.
        EXPECT_EQ(mine.value.value().at(0).position, 1);
        const auto inventory = game.Await<BackendInventory>([&](auto done) { game.client.GetInventory(done); });
        EXPECT_EQ(inventory.value.value().balances.at("TI"), 4);
        EXPECT_GT(inventory.value.value().secondsToRecharge.at("TI"), 0) << "a spent ticket is refilling";
    };
    check();
    // SIGKILL cannot be caught, so the server gets no chance to save on its way out. What the
    // second check finds must have been stored while the server was still running.
    server->Signal(SIGKILL);
    // The old port is read before the assignment replaces the old object. Keeping that port keeps
    // the url captured by check valid.
    server = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--data-dir", (folder / "data").string(), "--port", std::to_string(server->port)});
    check();
}

TEST(BackendClientTest, NoServiceRubbishAndRefusalsAreFailuresAndAnEndedSessionLogsOut) {
    // The handler reads status and answer by reference on the server's threads. They are changed
    // only between requests, after the previous Await has returned.
    httplib::Server fake;
    std::string answer;
    int status = 200;
    fake.Post("/backend", [&](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(answer, "application/json");
    });
    const int port = fake.bind_to_any_port("127.0.0.1");
    std::thread serving([&fake] { fake.listen_after_bind(); });
    const std::string url = "http://127.0.0.1:" + std::to_string(port);

    {
        // Nothing is expected to listen on port 1 of the loopback address, so the connection fails
        // without any answer.
        Session down(BackendTransport::OverHttp("http://127.0.0.1:1"));
        const auto result = down.Await<BackendClient::TextMap>([&](auto done) { down.client.GetTitleData(done); });
        EXPECT_EQ(result.errorMessage, "the service cannot be reached");
    }

    Session game(BackendTransport::OverHttp(url));
    // From no JSON at all, through the wrong outer type, to a missing field and a field of the
    // wrong type. The first four come with status 200, so the status alone does not tell them from
    // a login.
    const std::pair<int, std::string> rubbish[] = {
        {200, "<html>"},
        {200, "[]"},
        {200, R"({"data": {"playerId": "p"}})"},  // no ticket
        {200, R"({"data": {"playerId": 7, "sessionTicket": "t", "newlyCreated": true}})"},
        {500, R"({"error": "Internal", "message": "broken"})"},
    };
    for (const auto& [code, body] : rubbish) {
        status = code;
        answer = body;
        const auto result =
            game.Await<BackendLogin>([&](auto done) { game.client.LoginWithDeviceId("device", true, done); });
        EXPECT_FALSE(result.Ok()) << body;
        EXPECT_FALSE(game.client.IsLoggedIn()) << body;
    }

    status = 200;
    answer = R"({"data": {"playerId": "p", "sessionTicket": "t", "newlyCreated": false}})";
    game.LogIn("device");
    EXPECT_TRUE(game.client.IsLoggedIn());
    // The refusal's text is handed on as the service wrote it, and the client forgets its session
    // although the request was not about logging in.
    status = 401;
    answer = R"({"error": "NoSession", "message": "the session has ended"})";
    const auto refused =
        game.Await<Entries>([&](auto done) { game.client.GetLeaderboard("Best Score Totals", 0, 5, done); });
    EXPECT_EQ(refused.errorMessage, "the session has ended");
    EXPECT_FALSE(game.client.IsLoggedIn());

    // stop makes listen_after_bind return, so the join can end. The thread uses fake and must be
    // joined before either is destroyed.
    fake.stop();
    serving.join();
}

}  // namespace
}  // namespace polvera
