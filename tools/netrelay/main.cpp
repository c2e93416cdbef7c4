// netrelay: a UDP proxy on loopback that delays and drops packets, for trying online races over a poor network.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <thread>

#include "services/realtime/udp_relay.h"

namespace {

// The signal handlers do nothing but set this flag, as volatile sig_atomic_t is a type a handler
// may write. The wait loop in main polls it, so the relay is stopped and the counts are printed in
// ordinary code.
volatile std::sig_atomic_t stopping = 0;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Relays UDP packets between a port and a target, delayed and with losses."};
    polvera::realtime::UdpRelayOptions options;
    std::string to;
    app.add_option("--listen", options.listenPort, "Port to listen on")->required()->check(CLI::Range(0, 65535));
    app.add_option("--to", to, "HOST:PORT to relay to")->required();
    app.add_option("--rtt", options.roundTripMs, "Round trip added, in milliseconds")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 10000.0));
    app.add_option("--loss", options.lossPercent, "Packets lost each way, in percent")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 100.0));
    app.add_option("--seed", options.seed, "Seed of the losses")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // The last colon splits the text, so a host may hold colons itself: "::1:7000" gives the host
    // "::1" and the port 7000.
    const std::size_t colon = to.rfind(':');
    if (colon == std::string::npos) {
        std::cerr << "netrelay: --to takes HOST:PORT\n";
        return 1;
    }
    try {
        options.toHost = to.substr(0, colon);
        // std::stoi throws when no number follows the colon, and the catch below turns that into a
        // message and exit code 1.
        options.toPort = std::stoi(to.substr(colon + 1));
        std::signal(SIGINT, [](int) { stopping = 1; });
        std::signal(SIGTERM, [](int) { stopping = 1; });
        polvera::realtime::UdpRelay relay(options);
        // The port is asked of the relay because --listen accepts 0, by convention a request for
        // any free port. std::endl flushes, so a script reading a pipe sees the line at once.
        std::cout << "netrelay listening on 127.0.0.1:" << relay.Port() << std::endl;
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        relay.Stop();
        std::cout << "netrelay forwarded " << relay.Forwarded() << ", lost " << relay.Lost() << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "netrelay: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
