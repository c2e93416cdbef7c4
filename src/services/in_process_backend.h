#pragma once

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "services/backend_service.h"

namespace polvera::services {

/// The service run inside the game, on a file in the game's data folder, so that nothing needs setting up and nothing
/// leaves the device. Calls run on a thread of their own, so that none holds up a frame; their answers wait until the
/// game's main thread collects them with DeliverAnswers.
class InProcessBackend {
public:
    using OnAnswer = std::function<void(const ServiceAnswer&)>;
    static constexpr const char* kFileName = "backend.sqlite";

    InProcessBackend(const std::filesystem::path& dataFolder, ServiceSettings settings, BackendService::Clock now);
    /// Waits for the call in progress; calls not yet begun are dropped unanswered.
    ~InProcessBackend();
    InProcessBackend(const InProcessBackend&) = delete;
    InProcessBackend& operator=(const InProcessBackend&) = delete;

    void Send(nlohmann::json request, OnAnswer onAnswer);
    /// Runs the callbacks of the answers that have arrived, in the order of their requests; returns how many ran.
    int DeliverAnswers();
    /// Whether a call is queued, running or waiting to be delivered.
    bool Busy();
    /// Blocks until every call sent so far has been answered, for runs that must repeat exactly; the game never waits.
    void WaitForAnswers();

private:
    struct Pending {
        nlohmann::json request;
        OnAnswer onAnswer;
        ServiceAnswer answer;
    };

    void Work(std::filesystem::path file, ServiceSettings settings, BackendService::Clock now);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable answeredOne;
    std::deque<Pending> queued;
    std::deque<Pending> answered;
    int running = 0;
    bool stopping = false;
    std::thread worker;
};

}  // namespace polvera::services
