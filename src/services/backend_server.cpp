/*
 * Puts a BackendService behind HTTP or HTTPS with httplib. The constructor checks the options,
 * picks the server type, registers the routes and binds the port, so Port() is final before Run()
 * starts answering. A route handler turns its request into a JSON operation document, passes it to
 * BackendService::Handle, copies the answer's status and body into the response and logs one line.
 * The handlers run on the pool's threads and share the one service.
 */
#include "services/backend_server.h"

#include <httplib.h>

#include <chrono>

#include "services/backend_service.h"

namespace polvera::services {
namespace {

constexpr const char* kJson = "application/json";

void Answer(httplib::Response& response, const ServiceAnswer& answer) {
    response.status = answer.status;
    response.set_content(answer.body.dump(), kJson);
}

/// The outside services answer with their own members at the top, as their clients expect.
void AnswerFlat(httplib::Response& response, const ServiceAnswer& answer) {
    response.status = answer.status;
    // On success the content of "data" becomes the whole body: {"status": ...} rather than
    // {"data": {"status": ...}}. A failure keeps its full body.
    response.set_content((answer.Ok() ? answer.body["data"] : answer.body).dump(), kJson);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The parameter options has been moved from by the time the body runs, so the body has to read
// this->options.
BackendServer::BackendServer(BackendService& service, ServerOptions options)
    : service(service), options(std::move(options)) {
    // True when exactly one of the two paths is empty. After this check Secure() can look at the
    // certificate alone.
    if (this->options.certificate.empty() != this->options.privateKey.empty())
        throw std::runtime_error("a certificate needs its private key, and a key its certificate");
    if (Secure()) {
        auto secure =
            std::make_unique<httplib::SSLServer>(this->options.certificate.c_str(), this->options.privateKey.c_str());
        if (!secure->is_valid())
            throw std::runtime_error("the certificate " + this->options.certificate.string() +
                                     " or its key is unusable");
        server = std::move(secure);
    } else {
        server = std::make_unique<httplib::Server>();
    }

    const int threads = this->options.threads;
    // httplib calls this when listening starts, after the constructor has returned, so threads is
    // captured by value; httplib owns the pool it gets. A kept-alive connection occupies a pool
    // thread, so 8 threads serve 8 connections at a time, and the idle timeout below frees them.
    server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server->set_payload_max_length(BackendService::kMaxRequestBytes);
    server->set_read_timeout(this->options.timeoutSeconds, 0);
    server->set_write_timeout(this->options.timeoutSeconds, 0);
    server->set_keep_alive_timeout(this->options.timeoutSeconds);
    // An answer leaves in two writes, head and body; without this each waits for the client's delayed acknowledgement.
    server->set_tcp_nodelay(true);
    Route();

    // Both ways of binding end in one number: bind_to_any_port returns the port it found or -1,
    // while bind_to_port returns a bool, mapped here to the requested port or -1.
    port = this->options.port == 0
               ? server->bind_to_any_port(this->options.bind)
               : (server->bind_to_port(this->options.bind, this->options.port) ? this->options.port : -1);
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + this->options.bind + " port " +
                                 std::to_string(this->options.port));
}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// full type to delete it.
BackendServer::~BackendServer() {
    Stop();
}

bool BackendServer::Run() {
    return server->listen_after_bind();
}

void BackendServer::Stop() {
    server->stop();
}

// Pool threads can call this at the same time and it takes no lock, so options.log has to cope
// with that. A line reads like "POST /backend Login 200 1.25 ms".
void BackendServer::Log(std::string_view method, std::string_view route, std::string_view operation, int status,
                        double milliseconds) const {
    if (options.log) options.log(fmt::format("{} {} {} {} {:.2f} ms", method, route, operation, status, milliseconds));
}

void BackendServer::Route() {
    server->Post("/backend", [this](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        // With exceptions turned off, bad JSON gives a discarded value, which OperationName later
        // reports as "unknown".
        const nlohmann::json document = nlohmann::json::parse(request.body, nullptr, false);
        const ServiceAnswer answer = document.is_discarded()
                                         ? ServiceAnswer::Failure(400, "Malformed", "the request is not JSON")
                                         : service.Handle(document);
        Answer(response, answer);
        // The operation name comes from the service's own table, so text sent by a client stays
        // out of the log.
        Log("POST", "/backend", BackendService::OperationName(document), answer.status, MillisecondsSince(start));
    });

    server->Get("/json/", [this](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        nlohmann::json arguments = nlohmann::json::object();
        if (request.has_param("key")) arguments["apiKey"] = request.get_param_value("key");
        const ServiceAnswer answer =
            service.Handle(nlohmann::json{{"operation", "LookUpCountry"}, {"arguments", arguments}});
        AnswerFlat(response, answer);
        Log("GET", "/json/", "LookUpCountry", answer.status, MillisecondsSince(start));
    });

    server->Post("/consent/", [this](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        const nlohmann::json record = nlohmann::json::parse(request.body, nullptr, false);
        nlohmann::json arguments = {{"record", record}};
        if (request.has_header("ApiKey")) arguments["apiKey"] = request.get_header_value("ApiKey");
        const ServiceAnswer answer =
            record.is_discarded()
                ? ServiceAnswer::Failure(400, "Malformed", "the record is not JSON")
                : service.Handle(nlohmann::json{{"operation", "RecordConsent"}, {"arguments", std::move(arguments)}});
        AnswerFlat(response, answer);
        Log("POST", "/consent/", "RecordConsent", answer.status, MillisecondsSince(start));
    });

    server->Get("/probe", [this](const httplib::Request&, httplib::Response& response) {
        const ServiceAnswer answer = service.Handle(nlohmann::json{{"operation", "Probe"}});
        response.status = answer.status;
        response.set_content(answer.Ok() ? "reachable\n" : "unavailable\n", "text/plain");
        Log("GET", "/probe", "Probe", answer.status, 0);
    });

    // Unknown routes, refused methods and bodies over the limit get a JSON error of their own.
    server->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string code = response.status == 413 ? "TooLarge" : response.status == 404 ? "NotFound" : "Refused";
        response.set_content(ServiceAnswer::Failure(response.status, code, "refused").body.dump(), kJson);
        Log(request.method.size() <= 8 ? request.method : "?", "(other)", "-", response.status, 0);
    });
    // Handle already turns a std::exception into an answer, so this is for what is thrown outside
    // it, such as while an answer is dumped. The exception is not read, which keeps its text out
    // of the response.
    server->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content(ServiceAnswer::Failure(500, "ServiceFault", "the service failed").body.dump(), kJson);
    });
}

}  // namespace polvera::services
