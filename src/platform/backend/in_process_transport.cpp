/*
 * Runs the online service inside the game: Send passes each request to the backend, and Poll
 * delivers the answers that are ready. The caller's callback is wrapped so that the service's
 * answer reaches it as a status and a body, just as one from the network would.
 */
#include "engine/core/assets.h"
#include "platform/backend/backend_transport.h"
#include "services/in_process_backend.h"

namespace polvera {
namespace {

class InProcessTransport final : public BackendTransport {
public:
    InProcessTransport(const std::filesystem::path& dataFolder, std::function<std::int64_t()> now, bool lockstep)
        : backend(dataFolder, ServiceDefaults(), std::move(now)), lockstep(lockstep) {}

    void Send(nlohmann::json request, OnAnswer onAnswer) override {
        backend.Send(std::move(request), [onAnswer = std::move(onAnswer)](const services::ServiceAnswer& answer) {
            onAnswer(answer.status, answer.body);
        });
    }

    void Poll() override {
        // Has to come before the delivery; otherwise the frame in which an answer arrives would
        // depend on the timing of threads.
        if (lockstep) backend.WaitForAnswers();
        backend.DeliverAnswers();
    }

private:
    /// The operator's choices that ship with the game (statistics, tickets, title data).
    static services::ServiceSettings ServiceDefaults() {
        // Text that is not valid JSON throws here, out of the constructor, so no transport is
        // made.
        return services::ServiceSettings::FromJson(nlohmann::json::parse(Assets::ReadText("services.json")));
    }

    services::InProcessBackend backend;
    bool lockstep;
};

}  // namespace

std::unique_ptr<BackendTransport> BackendTransport::InProcess(const std::filesystem::path& dataFolder,
                                                              std::function<std::int64_t()> now, bool lockstep) {
    return std::make_unique<InProcessTransport>(dataFolder, std::move(now), lockstep);
}

}  // namespace polvera
