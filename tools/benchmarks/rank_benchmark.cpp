/*
 * Measures how long a leaderboard request takes from a client's side when the tables are large.
 * The first benchmark to run builds the shared Crowd, which logs players in and posts their
 * statistics by direct calls to the service, then puts a server in front of it on a thread of its
 * own. Each benchmark after that sends its requests one at a time over a single client, signed
 * with tickets kept from the filling. Its percentiles come from its own clock readings, beside the
 * time the library takes.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <random>
#include <thread>

#include "services/backend_server.h"
#include "services/backend_service.h"

namespace polvera::services {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kSampledTickets = 2'000;
constexpr std::int64_t kNow = 1767614400;  // a Monday noon, UTC

/// 100,000 players with a best total and a rating each, served on a loopback port; made once for all benchmarks.
struct Crowd {
    // Members are initialised in the order of their declaration, so folder must stay declared
    // above service, whose database path is built from it. The clock handed over is fixed at kNow,
    // so the date a run happens on does not change the data.
    Crowd() : folder(MakeFolder()), service(folder / "backend.sqlite", {}, [] { return kNow; }) {
        // The fixed seed gives the same scores and ratings in each run, which keeps runs
        // comparable.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> score(0, 5'000'000);
        // Only 403 different ratings are possible, so about 250 players share each one and the
        // rating board is full of ties, unlike the score board.
        std::uniform_int_distribution<int> rating(-2, 400);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPlayers; ++i) {
            const ServiceAnswer login = service.Handle(
                nlohmann::json{{"operation", "Login"},
                               {"arguments", {{"deviceId", "device-" + std::to_string(i)}, {"createAccount", true}}}});
            const std::string ticket = login.body["data"]["sessionTicket"];
            service.Handle(nlohmann::json{{"operation", "UpdateStatistics"},
                                          {"ticket", ticket},
                                          {"arguments",
                                           {{"statistics",
                                             {{{"statistic", "Best Score Totals"}, {"value", score(random)}},
                                              {{"statistic", "Multiplayer Rating"}, {"value", rating(random)}}}}}}});
            // 100,000 / 2,000 = 50, so the ticket of every 50th player is kept, spread over the
            // whole crowd.
            if (i % (kPlayers / kSampledTickets) == 0) tickets.push_back(ticket);
        }
        fillSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        server = std::make_unique<BackendServer>(service, ServerOptions{});
        serving = std::thread([this] { server->Run(); });
    }
    ~Crowd() {
        // Stop has to come before join, which would otherwise wait on a server that is still
        // running.
        server->Stop();
        serving.join();
        std::filesystem::remove_all(folder);
    }

    static std::filesystem::path MakeFolder() {
        std::string name = std::filesystem::temp_directory_path() / "polvera-crowd-XXXXXX";
        // mkdtemp writes the chosen letters over the six X's in place, so it needs the string's
        // own mutable buffer, and name holds the real path afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
        return name;
    }

    std::filesystem::path folder;
    BackendService service;
    std::vector<std::string> tickets;
    double fillSeconds = 0;
    std::unique_ptr<BackendServer> server;
    std::thread serving;
};

Crowd& SharedCrowd() {
    // Built on the first call and destroyed at program exit, so the cost of filling is paid once,
    // outside the timed loops.
    static Crowd crowd;
    return crowd;
}

/// One player's own rank, as the leaderboard screens ask for it, over HTTP on loopback; reports the 50th and 99th
/// percentiles of the answer time.
void RankOverLoopback(benchmark::State& state, const char* operation, const char* statistic, int count) {
    Crowd& crowd = SharedCrowd();
    httplib::Client client("127.0.0.1", crowd.server->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> milliseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        // Requests walk through the tickets and wrap round: 5,000 iterations go through the 2,000
        // tickets two and a half times, so successive requests ask for different players.
        const std::string& ticket = crowd.tickets[next++ % crowd.tickets.size()];
        const std::string body = nlohmann::json{{"operation", operation},
                                                {"ticket", ticket},
                                                {"arguments", {{"statistic", statistic}, {"count", count}}}}
                                     .dump();
        // The clock starts once the body is built, so the percentiles leave out the making of the
        // JSON, which the library's own time includes.
        const auto start = std::chrono::steady_clock::now();
        const auto answer = client.Post("/backend", body, "application/json");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!answer || answer->status != 200) {
            state.SkipWithError("a rank request failed");
            break;
        }
        benchmark::DoNotOptimize(answer->body);
    }
    if (milliseconds.empty()) return;
    std::ranges::sort(milliseconds);
    const auto at = [&](double fraction) {
        // With 5,000 samples the 99th percentile is element 4,950 of the sorted times; the cap
        // keeps a fraction of 1 inside the vector.
        return milliseconds[std::min(milliseconds.size() - 1,
                                     static_cast<std::size_t>(fraction * milliseconds.size()))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["players"] = kPlayers;
    state.counters["fill_s"] = crowd.fillSeconds;
}

void OwnRank(benchmark::State& state) {
    RankOverLoopback(state, "GetLeaderboardAroundPlayer", "Best Score Totals", 1);
}
void OwnRatingRank(benchmark::State& state) {
    RankOverLoopback(state, "GetLeaderboardAroundPlayer", "Multiplayer Rating", 1);
}
void TopTwenty(benchmark::State& state) {
    RankOverLoopback(state, "GetLeaderboard", "Best Score Totals", 20);
}

BENCHMARK(OwnRank)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OwnRatingRank)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TopTwenty)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace polvera::services
