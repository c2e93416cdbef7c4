/*
 * Hands each request from the caller to a worker thread and back through two queues guarded by one
 * mutex. Send appends to queued and wakes the worker, which takes one request at a time, runs it
 * with the lock released and moves it with its answer to answered. DeliverAnswers empties that
 * queue on its caller's thread. While a call is in neither queue, running counts it, so Busy and
 * WaitForAnswers do not miss it.
 */
#include "services/in_process_backend.h"

namespace polvera::services {

// The thread uses the mutex and the queues as soon as it starts, so worker must stay the last
// member declared in the class.
InProcessBackend::InProcessBackend(const std::filesystem::path& dataFolder, ServiceSettings settings,
                                   BackendService::Clock now)
    : worker(&InProcessBackend::Work, this, dataFolder / kFileName, std::move(settings), std::move(now)) {}

InProcessBackend::~InProcessBackend() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

void InProcessBackend::Send(nlohmann::json request, OnAnswer onAnswer) {
    {
        const std::lock_guard lock(mutex);
        queued.push_back({.request = std::move(request), .onAnswer = std::move(onAnswer), .answer = {}});
    }
    wake.notify_one();
}

int InProcessBackend::DeliverAnswers() {
    std::deque<Pending> ready;
    {
        const std::lock_guard lock(mutex);
        // The swap lets callbacks run with the mutex released, so one may call Send without a
        // deadlock; answers that arrive meanwhile wait for the next call.
        ready.swap(answered);
    }
    for (const Pending& pending : ready) {
        if (pending.onAnswer) pending.onAnswer(pending.answer);
    }
    return static_cast<int>(ready.size());
}

bool InProcessBackend::Busy() {
    const std::lock_guard lock(mutex);
    return !queued.empty() || running > 0 || !answered.empty();
}

void InProcessBackend::WaitForAnswers() {
    std::unique_lock lock(mutex);
    // The answers may still be undelivered on return, since callbacks run only in DeliverAnswers.
    answeredOne.wait(lock, [this] { return queued.empty() && running == 0; });
}

void InProcessBackend::Work(std::filesystem::path file, ServiceSettings settings, BackendService::Clock now) {
    // Opening reads every leaderboard, so it happens here and not on the game's thread. A file that cannot be opened
    // leaves the service unavailable, and the game plays on offline.
    std::unique_ptr<BackendService> service;
    try {
        std::filesystem::create_directories(file.parent_path());
        service = std::make_unique<BackendService>(file, std::move(settings), std::move(now));
    } catch (const std::exception&) {
    }

    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queued.empty(); });
        if (stopping) return;
        Pending pending = std::move(queued.front());
        queued.pop_front();
        ++running;
        lock.unlock();
        pending.answer = service ? service->Handle(pending.request)
                                 : ServiceAnswer::Failure(503, "Unavailable", "the service's file cannot be opened");
        lock.lock();
        --running;
        answered.push_back(std::move(pending));
        answeredOne.notify_all();
    }
}

}  // namespace polvera::services
