#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace polvera {

class Component;

/// Runs the routines and delayed calls of all components, in the order they were started.
class Scheduler {
public:
    enum class Moment { AfterPhysicsStep, AfterFrameCalls, EndOfFrame };

    Scheduler();
    ~Scheduler();

    /// Runs the routine to its first wait. It is dropped once its owner is gone or `*epoch`, a counter in the owner,
    /// has changed: that is how a component stops all of its tasks at once.
    TaskHandle Start(Component& owner, const std::uint32_t* epoch, Routine routine);

    void Run(Moment moment);
    /// Frees what has ended. Never called from inside a routine.
    void Sweep();

private:
    void Resume(Task& task);
    bool IsDue(const Task& task, Moment moment) const;

    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t pass = 0;
};

}  // namespace polvera
