/*
 * Passes UDP datagrams between clients on a loopback port and one target, delaying each by half
 * the set round trip and losing a set share of them. Each client gets its own socket towards the
 * target, so the target sees separate senders and a reply can be traced back to its client. One
 * thread does all of this in Run: it reads datagrams into a queue ordered by due time and sends
 * those whose time has come.
 */
#include "services/realtime/udp_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <queue>
#include <random>
#include <stdexcept>
#include <vector>

namespace polvera::realtime {

namespace {

using RelayClock = std::chrono::steady_clock;

struct HeldPacket {
    RelayClock::time_point due;
    std::uint64_t order;
    int socket;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
    // With std::greater this puts the earliest packet on top of the queue. The running number
    // breaks ties, so packets due at the same instant leave in order of arrival.
    bool operator>(const HeldPacket& other) const { return due != other.due ? due > other.due : order > other.order; }
};

// Accepts any dotted IPv4 address, not just loopback, but no host names.
sockaddr_in LoopbackAddress(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("the relay takes an IPv4 address, not " + host);
    return address;
}

// Address and port fill separate bits, so two clients cannot share a key. Both stay in network
// byte order, as the key is only compared.
std::uint64_t KeyOf(const sockaddr_in& address) {
    return (std::uint64_t(address.sin_addr.s_addr) << 16) | address.sin_port;
}

}  // namespace

UdpRelay::UdpRelay(UdpRelayOptions options) : options(std::move(options)) {
    listenSocket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address = LoopbackAddress("127.0.0.1", this->options.listenPort);
    if (listenSocket < 0 || bind(listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (listenSocket >= 0) close(listenSocket);
        throw std::runtime_error("the relay cannot listen on port " + std::to_string(this->options.listenPort));
    }
    // With port 0 the system chooses, so the real port is read back.
    socklen_t length = sizeof address;
    getsockname(listenSocket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    LoopbackAddress(this->options.toHost, this->options.toPort);  // fails now rather than on the thread
    thread = std::thread([this] { Run(); });
}

UdpRelay::~UdpRelay() {
    // The thread must have ended before the socket it polls is closed.
    Stop();
    close(listenSocket);
}

void UdpRelay::Stop() {
    running = false;
    if (thread.joinable()) thread.join();
}

void UdpRelay::Run() {
    const sockaddr_in target = LoopbackAddress(options.toHost, options.toPort);
    // Applied once in each direction: a round trip of 80 ms holds each packet for 40.
    const auto delay = std::chrono::duration_cast<RelayClock::duration>(
        std::chrono::duration<double, std::milli>(options.roundTripMs / 2));
    std::mt19937_64 random(options.seed);
    std::uniform_real_distribution<double> percent(0, 100);
    std::priority_queue<HeldPacket, std::vector<HeldPacket>, std::greater<>> held;
    std::uint64_t order = 0;
    std::map<std::uint64_t, int> upstreamOf;  // client address → its socket towards the target
    std::map<int, sockaddr_in> clientOf;      // and back
    // Larger than any UDP payload, so no datagram is cut short.
    std::vector<std::uint8_t> buffer(65536);

    const auto hold = [&](int socket, const sockaddr_in& to, std::size_t size) {
        // Draws run from 0 up to but not including 100, so a setting of 0 loses nothing and 100
        // loses everything.
        if (percent(random) < options.lossPercent) {
            ++lost;
            return;
        }
        // The bytes are copied because the next datagram overwrites the buffer.
        held.push({RelayClock::now() + delay, order++, socket, to,
                   std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + std::ptrdiff_t(size))});
    };

    while (running) {
        // Built anew each round, so that sockets opened for new clients in the last one are
        // watched too.
        std::vector<pollfd> watched{{listenSocket, POLLIN, 0}};
        for (const auto& [socket, client] : clientOf) watched.push_back({socket, POLLIN, 0});
        int waitMs = 5;
        if (!held.empty()) {
            const auto until =
                std::chrono::duration_cast<std::chrono::milliseconds>(held.top().due - RelayClock::now());
            // Sleeps until the next packet is due, but never over 5 ms, so that Stop is noticed:
            // 2.7 ms left gives 2, and an overdue packet gives 0.
            waitMs = int(std::clamp<std::int64_t>(until.count(), 0, 5));
        }
        poll(watched.data(), watched.size(), waitMs);
        for (const pollfd& each : watched) {
            if (!(each.revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size = recvfrom(each.fd, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                          reinterpret_cast<sockaddr*>(&from), &length);
            if (size < 0) continue;
            if (each.fd == listenSocket) {
                // A client seen for the first time gets a 0 entry, which stands for no socket yet.
                int& upstream = upstreamOf[KeyOf(from)];
                if (upstream == 0) {
                    upstream = socket(AF_INET, SOCK_DGRAM, 0);
                    clientOf[upstream] = from;
                }
                hold(upstream, target, std::size_t(size));
            } else {
                // Replies leave from the listening socket, so the client sees them come from the
                // address it sent to.
                hold(listenSocket, clientOf[each.fd], std::size_t(size));
            }
        }
        while (!held.empty() && held.top().due <= RelayClock::now()) {
            // A reference into the queue, valid only until the pop.
            const HeldPacket& packet = held.top();
            sendto(packet.socket, packet.bytes.data(), packet.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&packet.to), sizeof packet.to);
            ++forwarded;
            held.pop();
        }
    }
    // Packets still held at this point are discarded. The listening socket is left to the
    // destructor.
    for (const auto& [socket, client] : clientOf) close(socket);
}

}  // namespace polvera::realtime
