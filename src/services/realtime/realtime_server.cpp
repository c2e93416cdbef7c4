/*
 * Carries a RealtimeService over ENet. The constructor binds the port, wires the service's hooks
 * to the ENet host and starts one thread, which from then on drives the host, the peer table and
 * the service. ENet events become calls to OnConnect, OnReceive and OnDisconnect, and the service
 * answers through hooks that run inside those calls, so this state needs no lock. The running flag
 * and the busy counter are atomic because other threads use them too.
 */
#include "services/realtime/realtime_server.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace polvera::realtime {

void StartNetworking() {
    // If the start throws, call_once leaves the flag unset, so the next caller tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("the network library cannot start");
    });
}

// The origin of steady_clock is unspecified, so a value means something only against another from
// the same clock. Changes of the wall clock do not move it.
double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The hooks hold a reference to this object, so it has to stay at one address for as long as the
// service lives.
struct RealtimeServer::Host {
    ENetHost* host = nullptr;
    std::unordered_map<RealtimeService::PeerId, ENetPeer*> peers;
    // Counting from 1 keeps a fresh id apart from the null that a disconnect leaves in
    // ENetPeer::data.
    RealtimeService::PeerId nextPeer = 1;
    std::unique_ptr<RealtimeService> service;

    ~Host() {
        if (host) enet_host_destroy(host);
    }
};

namespace {

// Measures the calling thread alone, and time spent blocked in a wait does not count.
double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace

RealtimeServer::RealtimeServer(RealtimeServerOptions options)
    : options(std::move(options)), host(std::make_unique<Host>()) {
    StartNetworking();
    ENetAddress address{};
    // An empty address means all interfaces. Otherwise the numeric form is tried first, and only
    // if that fails is the text looked up as a host name.
    if (this->options.bind == "0.0.0.0" || this->options.bind.empty()) {
        address.host = ENET_HOST_ANY;
    } else if (enet_address_set_host_ip(&address, this->options.bind.c_str()) != 0 &&
               enet_address_set_host(&address, this->options.bind.c_str()) != 0) {
        throw std::runtime_error("cannot read the address " + this->options.bind);
    }
    address.port = enet_uint16(this->options.port);
    // A larger maxPeers is cut to ENet's limit: 5000 becomes 4095. The two zeros set no bandwidth
    // limit.
    host->host = enet_host_create(
        &address, std::min<std::size_t>(this->options.maxPeers, ENET_PROTOCOL_MAXIMUM_PEER_ID), kChannelCount, 0, 0);
    if (!host->host)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", this->options.bind, this->options.port));
    // With port 0 the system picks the port, so the real one is read back from the socket.
    ENetAddress bound{};
    enet_socket_get_address(host->host->socket, &bound);
    port = bound.port;

    Host& state = *host;
    RealtimeService::Hooks hooks{
        .checkTicket = this->options.checkTicket,
        .send =
            [&state](RealtimeService::PeerId id, const Bytes& bytes, Channel channel) {
                const auto found = state.peers.find(id);
                if (found == state.peers.end()) return;
                ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                                        channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
                // ENet takes over the packet only when the send succeeds; after a failure it is
                // still ours and would leak.
                if (enet_peer_send(found->second, enet_uint8(channel), packet) != 0) enet_packet_destroy(packet);
            },
        .disconnect =
            [&state](RealtimeService::PeerId id) {
                // The "later" form lets queued packets go out first, so a refusal still reaches
                // the client.
                if (const auto found = state.peers.find(id); found != state.peers.end())
                    enet_peer_disconnect_later(found->second, 0);
            },
        .setTimeout =
            [&state](RealtimeService::PeerId id, double seconds) {
                if (const auto found = state.peers.find(id); found != state.peers.end()) {
                    // 2.5 seconds become 2500 ms. With minimum and maximum equal, ENet's retry
                    // limit, left at its default by the 0, no longer affects when the peer is
                    // given up.
                    const auto milliseconds = enet_uint32(seconds * 1000);
                    enet_peer_timeout(found->second, 0, milliseconds, milliseconds);
                }
            },
        .log = this->options.log,
        .now = MonotonicSeconds,
    };
    host->service = std::make_unique<RealtimeService>(std::move(hooks));
    // Started last, because Serve uses the ENet host and the service at once.
    thread = std::thread([this] { Serve(); });
}

RealtimeServer::~RealtimeServer() {
    Stop();
}

void RealtimeServer::Stop() {
    running = false;
    // A thread cannot join itself, so a call from the serving thread only lowers the flag, and the
    // loop ends after the current round. After a finished join, a further call does nothing.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

void RealtimeServer::Serve() {
    const double startCpu = ThreadCpuSeconds();
    ENetHost* enet = host->host;
    while (running) {
        ENetEvent event{};
        // Waits at most 2 ms, which also bounds how long an idle loop takes to notice that running
        // has been cleared.
        int result = enet_host_service(enet, &event, 2);
        while (result > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    const RealtimeService::PeerId id = host->nextPeer++;
                    // The id travels with the ENet peer, so later events find it without a search.
                    event.peer->data = reinterpret_cast<void*>(std::uintptr_t(id));
                    host->peers[id] = event.peer;
                    // Until the greeting says otherwise, a silent connection is given up after a short while.
                    enet_peer_timeout(event.peer, 0, 5000, 10000);
                    host->service->OnConnect(id);
                    break;
                }
                case ENET_EVENT_TYPE_RECEIVE: {
                    const auto id = RealtimeService::PeerId(reinterpret_cast<std::uintptr_t>(event.peer->data));
                    // The span points into the ENet packet, which is destroyed right after, so the
                    // service must not keep it.
                    host->service->OnReceive(id, std::span(event.packet->data, event.packet->dataLength),
                                             event.channelID == 1 ? Channel::Stream : Channel::Reliable);
                    enet_packet_destroy(event.packet);
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT: {
                    const auto id = RealtimeService::PeerId(reinterpret_cast<std::uintptr_t>(event.peer->data));
                    // The service is told while the table entry still exists; the entry goes
                    // afterwards.
                    host->service->OnDisconnect(id);
                    host->peers.erase(id);
                    event.peer->data = nullptr;
                    break;
                }
                case ENET_EVENT_TYPE_NONE: break;
            }
            // Takes further events already queued without waiting, so one round handles the whole
            // batch before the flush.
            result = enet_host_check_events(enet, &event);
        }
        // Sends the answers now instead of at the next service call.
        enet_host_flush(enet);
        busyMicroseconds = std::int64_t((ThreadCpuSeconds() - startCpu) * 1e6);
    }
    // This form raises no disconnect event, so the service gets no OnDisconnect for these peers.
    for (const auto& [id, peer] : host->peers) enet_peer_disconnect_now(peer, 0);
    enet_host_flush(enet);
}

}  // namespace polvera::realtime
