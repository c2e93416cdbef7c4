/*
 * Steps the routines of components through their waits. Start runs a routine to its first wait and
 * keeps it as a Task, Run resumes the tasks whose wait is due at the given moment, and Sweep frees
 * those that have ended. Ending is only a mark or a changed epoch, so a routine can be stopped
 * while it is running.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace polvera {

struct Task : Tracked {
    Task(Component& owner, const std::uint32_t* epoch, Routine routine)
        : owner(owner), epoch(epoch), startEpoch(*epoch), routine(std::move(routine)) {}

    // The owner is tested before the epoch is read, because the counter lies inside the owner.
    bool IsRunning() const { return !hasEnded && owner && *epoch == startEpoch; }

    Ref<Component> owner;
    const std::uint32_t* epoch;
    std::uint32_t startEpoch;
    Routine routine;
    bool hasEnded = false;

    // The pending wait.
    Wait::Kind kind = Wait::Kind::GameTime;
    double dueAt = 0;
    std::int64_t sinceFrame = 0;
    std::uint64_t sincePass = 0;
};

namespace {

/// A wait of 0.1f must end after five frames of 0.02 s, although the float is a little more than a tenth.
constexpr double kSlack = 1e-6;

double Clock(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow();
}

}  // namespace

bool TaskHandle::IsRunning() const {
    return task && task->IsRunning();
}

void TaskHandle::Stop() {
    if (task) task->hasEnded = true;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

TaskHandle Scheduler::Start(Component& owner, const std::uint32_t* epoch, Routine routine) {
    // Each task has its own allocation, so this reference holds even if the routine starts others
    // and the vector grows.
    Task& task = *tasks.emplace_back(std::make_unique<Task>(owner, epoch, std::move(routine)));
    if (task.IsRunning()) Resume(task);
    return TaskHandle(task);
}

void Scheduler::Run(Moment moment) {
    ++pass;
    for (std::size_t i = 0; i < tasks.size(); ++i) {  // by index: a routine may start others
        if (tasks[i]->IsRunning() && IsDue(*tasks[i], moment)) Resume(*tasks[i]);
    }
}

void Scheduler::Sweep() {
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::Resume(Task& task) {
    Stage::Guarded(*task.owner, [&] { task.routine.Resume(); });
    if (task.routine.IsDone()) {  // also after an exception
        task.hasEnded = true;
        return;
    }
    const Wait wait = task.routine.PendingWait();
    task.kind = wait.kind;
    task.dueAt = Clock(wait.kind) + wait.seconds - kSlack;
    task.sinceFrame = Time::FrameCount();
    task.sincePass = pass;
}

bool Scheduler::IsDue(const Task& task, Moment moment) const {
    // A task that began its wait in this pass sits out the rest of it, even if it was appended
    // behind the loop's index.
    if (task.sincePass == pass) return false;
    switch (task.kind) {
        case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        default:
            // The frame count must have moved on, so a wait of 0 seconds begun in frame 7 ends in
            // frame 8 at the earliest.
            return moment == Moment::AfterFrameCalls && task.sinceFrame < Time::FrameCount() &&
                   Clock(task.kind) >= task.dueAt;
    }
}

}  // namespace polvera
