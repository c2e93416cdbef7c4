#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace polvera::services {

class BackendService;

struct ServerOptions {
    std::string bind = "127.0.0.1";
    int port = 0;  // 0 takes any free port
    /// Both or neither: with them the server speaks only TLS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    int threads = 8;
    int timeoutSeconds = 5;  // for reading a request, writing an answer and an idle kept-alive connection
    /// One line per request: method, route, operation, status and time. Never a body, a header or a query.
    std::function<void(std::string_view)> log;
};

/// Serves a BackendService over HTTP:
/// - POST /backend: a request document as the body, the answer's body and status back;
/// - GET /json/?key=KEY: the country look-up, answered {"status": ..., "countryCode": ...};
/// - POST /consent/ with the header ApiKey: a consent record as the body;
/// - GET /probe: the reachability page.
class BackendServer {
public:
    /// Throws std::runtime_error when the certificate or key cannot be read, or the address cannot be bound.
    BackendServer(BackendService& service, ServerOptions options);
    ~BackendServer();

    int Port() const { return port; }
    bool Secure() const { return !options.certificate.empty(); }
    /// Serves until Stop; returns false when serving failed.
    bool Run();
    /// Safe from any thread; the requests in progress finish first.
    void Stop();

private:
    void Route();
    void Log(std::string_view method, std::string_view route, std::string_view operation, int status,
             double milliseconds) const;

    BackendService& service;
    ServerOptions options;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
};

}  // namespace polvera::services
