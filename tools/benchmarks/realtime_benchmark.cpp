/*
 * Loads a realtime server with many small rooms and reports throughput, delivery, latency and the
 * server's processor share. The players connect, the even ones create rooms, the odd ones join
 * them, and each stage is pumped by PollAll before the next begins. The measured part then sends
 * timestamped values from the polling threads, while OnStream on the receiving player works out
 * their age. Server and players live in one process, so both ends read the same clock.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "platform/realtime/realtime_connection.h"
#include "services/realtime/realtime_server.h"

namespace polvera {
namespace {

constexpr int kRooms = 500;
constexpr double kUpdateInterval = 0.1;  // ten updates a second from each player
constexpr double kMeasuredSeconds = 5;
constexpr int kPollingThreads = 4;

/// One benchmark player: hears its rival's streamed values, each carrying the moment it was sent.
struct BenchPlayer : RealtimeListener {
    // The connection is given a reference to this very object, so a player must not move; the
    // benchmark holds players through unique_ptr, which keeps their addresses as the vector grows.
    RealtimeConnection connection{*this};
    bool connected = false;
    bool joined = false;
    int others = 0;
    std::vector<double> latencies;
    std::uint64_t received = 0;

    void OnConnected() override { connected = true; }
    void OnJoined() override { joined = true; }
    void OnPlayerEntered(const NetPlayer&) override { ++others; }
    void OnStream(int, std::vector<NetValue>& values, const NetMessageInfo&) override {
        ++received;
        // The first value is the sender's clock reading, so the difference is the one-way delay,
        // including the wait until this player is next polled.
        if (const double* sent = values.empty() ? nullptr : std::get_if<double>(&values[0]))
            latencies.push_back(realtime::MonotonicSeconds() - *sent);
    }
};

/// Polls a share of the players on each of a few threads until every one of them is satisfied.
template <typename Step>
void PollAll(std::vector<std::unique_ptr<BenchPlayer>>& players, double seconds, Step step) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kPollingThreads; ++t) {
        threads.emplace_back([&, t] {
            const double until = realtime::MonotonicSeconds() + seconds;
            while (realtime::MonotonicSeconds() < until) {
                bool done = true;
                // Thread t takes players t, t + 4, t + 8 and so on, so during one call a player is
                // touched by a single thread and its plain fields need no lock. The joins at the
                // end make the results visible to the caller.
                for (std::size_t i = std::size_t(t); i < players.size(); i += kPollingThreads) {
                    players[i]->connection.Poll();
                    // The step is called before done is looked at; the other way round, the first
                    // unsatisfied player would stop the step from running for the rest of the
                    // share.
                    done = step(i, *players[i]) && done;
                }
                // A thread leaves when its own share is satisfied or its time is up, and the
                // caller is not told which.
                if (done) return;
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
    }
    for (std::thread& each : threads) each.join();
}

/// 500 rooms of two players on a loopback server, each player streaming ten updates a second to its rival.
void RoomsOfTwo(benchmark::State& state) {
    realtime::RealtimeServer server({.port = 0, .checkTicket = [](std::string_view) { return true; }});
    std::vector<std::unique_ptr<BenchPlayer>> players;
    for (int i = 0; i < 2 * kRooms; ++i) {
        players.push_back(std::make_unique<BenchPlayer>());
        players.back()->connection.Open(fmt::format("127.0.0.1:{}", server.Port()), fmt::format("p{}", i), "t", 30);
    }
    PollAll(players, 60, [](std::size_t, BenchPlayer& player) { return player.connected; });
    for (int room = 0; room < kRooms; ++room)
        players[std::size_t(2 * room)]->connection.CreateRoom(
            fmt::format("room {}", room),
            RoomOptions{.customRoomProperties = {{"R", room}}, .customRoomPropertiesForLobby = {"R"}}, "lobby");
    // Odd players have nothing to wait for yet, so they count as done at once; the rooms must
    // exist before anyone looks for them.
    PollAll(players, 60, [](std::size_t i, BenchPlayer& player) { return i % 2 == 1 || player.joined; });
    // The filter on R pairs the players exactly: player 15 looks for R = 7, the room that player
    // 14 made.
    for (int room = 0; room < kRooms; ++room)
        players[std::size_t(2 * room + 1)]->connection.JoinRandomRoom({}, 2, "lobby", fmt::format("R = {}", room));
    PollAll(players, 60,
            [](std::size_t i, BenchPlayer& player) { return i % 2 == 1 ? player.joined : player.others == 1; });
    int ready = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        ready += players[i]->joined ? 1 : 0;
        players[i]->connection.SendInstantiate(1001 + int(i % 2) * 1000, "Cars/Bench", {}, Quat(1, 0, 0, 0), 0);
    }
    // The step never reports done, so this polls for the full half second and lets the instantiate
    // messages drain before measuring.
    PollAll(players, 0.5, [](std::size_t, BenchPlayer&) { return false; });

    for (auto _ : state) {
        for (const auto& player : players) {
            player->received = 0;
            player->latencies.clear();
        }
        const double busyBefore = server.BusySeconds();
        // Atomic because all the polling threads add to it, while the entries of nextSend are each
        // used by one thread only.
        std::atomic<std::uint64_t> sent{0};
        const double start = realtime::MonotonicSeconds();
        std::vector<double> nextSend(players.size());
        // First sends are spread over one interval in 100 slots, so the load is even rather than
        // in bursts: player 250 falls in slot 50 and starts 0.05 s in.
        for (std::size_t i = 0; i < players.size(); ++i) nextSend[i] = start + kUpdateInterval * double(i % 100) / 100;
        PollAll(players, kMeasuredSeconds, [&](std::size_t i, BenchPlayer& player) {
            const double now = realtime::MonotonicSeconds();
            if (now >= nextSend[i]) {
                player.connection.SendStream(1001 + int(i % 2) * 1000, {NetValue(now), NetValue(Vec3(1, 2, 3))});
                // Stepping from the planned time, not from now, keeps the average rate at ten a
                // second even when a poll comes late.
                nextSend[i] += kUpdateInterval;
                ++sent;
            }
            return false;
        });
        const double elapsed = realtime::MonotonicSeconds() - start;
        std::vector<double> latencies;
        std::uint64_t received = 0;
        for (const auto& player : players) {
            received += player->received;
            latencies.insert(latencies.end(), player->latencies.begin(), player->latencies.end());
        }
        std::ranges::sort(latencies);
        const auto percentile = [&latencies](double share) {
            // Takes the element at share of the last index, turned from seconds into milliseconds:
            // of 1,001 samples, 0.99 picks index 990.
            return latencies.empty() ? 0.0 : latencies[std::size_t(share * double(latencies.size() - 1))] * 1000;
        };
        state.counters["players_in_rooms"] = ready;
        state.counters["sent_per_s"] = double(sent) / elapsed;
        state.counters["delivered_per_s"] = double(received) / elapsed;
        // A room holds one rival to hear each update, so full delivery gives a share of about 1.
        state.counters["delivered_share"] = sent ? double(received) / double(sent) : 0;
        state.counters["latency_p50_ms"] = percentile(0.5);
        state.counters["latency_p99_ms"] = percentile(0.99);
        state.counters["server_cpu_percent"] = 100 * (server.BusySeconds() - busyBefore) / elapsed;
    }
}

BENCHMARK(RoomsOfTwo)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace polvera
