#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace polvera::realtime {

struct UdpRelayOptions {
    int listenPort = 0;  // 0 takes any free port
    std::string toHost = "127.0.0.1";
    int toPort = 0;
    /// Each packet is held for half of this, each way.
    double roundTripMs = 150;
    /// Share of packets lost, each way, 0 … 100.
    double lossPercent = 5;
    std::uint64_t seed = 1;
};

/// A UDP proxy on loopback that makes a fast network slow and lossy, for trying the real-time service as players
/// far away would meet it: every client address gets a socket of its own towards the target, and every packet, each
/// way, is lost at random or delivered after a fixed delay.
class UdpRelay {
public:
    /// Throws std::runtime_error when the port cannot be bound or the target not read.
    explicit UdpRelay(UdpRelayOptions options);
    ~UdpRelay();
    UdpRelay(const UdpRelay&) = delete;
    UdpRelay& operator=(const UdpRelay&) = delete;

    int Port() const { return port; }
    std::uint64_t Forwarded() const { return forwarded; }
    std::uint64_t Lost() const { return lost; }
    void Stop();

private:
    void Run();

    UdpRelayOptions options;
    int listenSocket = -1;
    int port = 0;
    std::atomic<bool> running{true};
    std::atomic<std::uint64_t> forwarded{0};
    std::atomic<std::uint64_t> lost{0};
    std::thread thread;
};

}  // namespace polvera::realtime
