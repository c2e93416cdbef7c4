// polvera-server: the game's online service for many players, over HTTP or HTTPS.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "services/backend_server.h"
#include "services/backend_service.h"
#include "services/realtime/realtime_server.h"

namespace {

// The system clock, not a steady one, because these times are stored and must still compare
// correctly after a restart.
std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Without a file the default settings apply. Parsing is told not to throw, so that the error for
// bad JSON can name the file; main catches it and exits with 1.
polvera::services::ServiceSettings ReadSettings(const std::filesystem::path& file) {
    if (file.empty()) return {};
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
    return polvera::services::ServiceSettings::FromJson(json);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Serves the game's accounts, data, leaderboards and tickets to many players."};
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    polvera::services::ServerOptions options;
    app.add_option("--data-dir", dataDir, "Folder of the service's database")->required();
    app.add_option("--port", options.port, "Port to listen on; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--bind", options.bind, "Address to listen on")->capture_default_str();
    app.add_option("--cert", options.certificate, "TLS certificate (PEM); with it the server speaks only HTTPS")
        ->check(CLI::ExistingFile);
    app.add_option("--key", options.privateKey, "Private key of the certificate (PEM)")->check(CLI::ExistingFile);
    app.add_option("--settings", settingsFile, "JSON file of statistics, currencies, title data and keys")
        ->check(CLI::ExistingFile);
    app.add_option("--threads", options.threads, "Requests served at once")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    int realtimePort = 0;
    app.add_option("--realtime-port", realtimePort,
                   "UDP port of the real-time service of online races, on the same address; 0 serves none")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    // Returns from main at once on a bad option or a request for help, before any folder or
    // database is created.
    CLI11_PARSE(app, argc, argv);

    // The signals are taken by one thread of their own, so none of the serving threads is ever interrupted.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // A new thread inherits the signal mask of the one that starts it, so this must come before
    // the service and the servers are built. A thread started earlier could still receive SIGINT
    // or SIGTERM and end the process without an orderly stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::mutex logMutex;
    // Both servers get a copy of this function, and each copy refers to logMutex, so the mutex is
    // declared outside the try block and outlives them. The lock keeps lines from different
    // threads from mixing.
    options.log = [&logMutex](std::string_view line) {
        const std::lock_guard lock(logMutex);
        std::cerr << line << '\n';
    };
    try {
        std::filesystem::create_directories(dataDir);
        polvera::services::BackendService service(dataDir / "backend.sqlite", ReadSettings(settingsFile), SecondsNow);
        polvera::services::BackendServer server(service, options);

        std::unique_ptr<polvera::realtime::RealtimeServer> realtime;
        if (realtimePort != 0) {
            // The ticket check holds a reference to the service, which is declared earlier and so
            // is destroyed after the real-time server.
            realtime = std::make_unique<polvera::realtime::RealtimeServer>(polvera::realtime::RealtimeServerOptions{
                .bind = options.bind,
                .port = realtimePort,
                .checkTicket = [&service](std::string_view ticket) { return service.IsLiveSession(ticket); },
                .log = options.log,
            });
        }
        // Both lines in one write: whoever reads only the first may close the pipe after it.
        std::cout << "polvera-server listening on " << (server.Secure() ? "https://" : "http://") << options.bind << ':'
                  << server.Port() << '\n';
        if (realtime) std::cout << "realtime listening on " << options.bind << ':' << realtime->Port() << '\n';
        // Output to a pipe is buffered, so without the flush a program waiting for these lines
        // might not see them while the server runs.
        std::cout << std::flush;

        std::thread stopper([&server, &realtime, signals] {
            int signal = 0;
            // A blocked signal stays pending, so one sent before this thread got here is still
            // taken.
            sigwait(&signals, &signal);
            if (realtime) realtime->Stop();
            server.Stop();
        });
        const bool served = server.Run();
        if (!served) {
            std::cerr << "polvera-server: serving failed\n";
            // No signal need have come, so the stopper may still be in sigwait and a join could
            // wait forever. Destroying the thread object without either a join or a detach would
            // terminate the program.
            stopper.detach();
            return 1;
        }
        // The stopper uses server and realtime by reference, so it must finish before they are
        // destroyed at the end of this block.
        stopper.join();
    } catch (const std::exception& error) {
        std::cerr << "polvera-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
