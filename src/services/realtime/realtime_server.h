#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "services/realtime/realtime_service.h"

namespace polvera::realtime {

struct RealtimeServerOptions {
    std::string bind = "127.0.0.1";
    int port = 0;                 // 0 takes any free port
    std::size_t maxPeers = 4000;  // ENet takes at most 4095
    std::function<bool(std::string_view ticket)> checkTicket;
    /// From the serving thread; one line, never a ticket.
    std::function<void(std::string_view)> log;
};

/// Serves a RealtimeService over ENet on a thread of its own.
class RealtimeServer {
public:
    /// Throws std::runtime_error when the address cannot be bound.
    explicit RealtimeServer(RealtimeServerOptions options);
    /// Stops first.
    ~RealtimeServer();

    int Port() const { return port; }
    const std::string& Address() const { return options.bind; }
    /// Safe from any thread; the connections are closed and the thread ends.
    void Stop();
    /// The processor time the serving thread has used, in seconds.
    double BusySeconds() const { return busyMicroseconds.load() / 1e6; }

private:
    struct Host;
    void Serve();

    RealtimeServerOptions options;
    std::unique_ptr<Host> host;
    int port = 0;
    std::atomic<bool> running{true};
    std::atomic<std::int64_t> busyMicroseconds{0};
    std::thread thread;
};

/// Starts ENet once for the process; safe from any thread.
void StartNetworking();
/// Seconds on the monotonic clock that the service and its tests share.
double MonotonicSeconds();

}  // namespace polvera::realtime
