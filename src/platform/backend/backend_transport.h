#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace polvera {

/// Carries request documents {"operation", "ticket", "arguments"} to the online service and its answers back. An
/// answer is handed over only inside Poll, on the thread that polls: the game's main thread.
class BackendTransport {
public:
    /// status 0 means that no usable answer came: no connection, a time-out or a body that is not a JSON object.
    using OnAnswer = std::function<void(int status, const nlohmann::json& body)>;

    virtual ~BackendTransport() = default;
    virtual void Send(nlohmann::json request, OnAnswer onAnswer) = 0;
    /// Never waits.
    virtual void Poll() = 0;

    /// The service inside the game, on `backend.sqlite` in dataFolder; now gives seconds since 1970 UTC on the trusted
    /// clock and is read on the service's own thread. In lockstep, which runs on a virtual clock use so that they
    /// repeat, each Poll first waits for the calls sent so far, so that every answer comes in the frame after its call.
    static std::unique_ptr<BackendTransport> InProcess(const std::filesystem::path& dataFolder,
                                                       std::function<std::int64_t()> now, bool lockstep = false);
    /// A service at baseUrl ("https://host:port"), over HTTP(S) with verified certificates and short time-outs.
    static std::unique_ptr<BackendTransport> OverHttp(const std::string& baseUrl);
};

}  // namespace polvera
