#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/ref.h"

namespace polvera {

/// What a routine waits for. Every wait lasts at least until the next time its moment of the frame comes round.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep };
    Kind kind = Kind::GameTime;
    float seconds = 0;
};

/// Game time, which follows the time scale.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Comes at any time scale.
inline constexpr Wait NextFrame = RealSeconds(0);
/// After this frame has been drawn.
inline constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};
/// After the next physics step and its contacts.
inline constexpr Wait NextPhysicsStep{Wait::Kind::PhysicsStep};

/// A function that can wait, run by Component::StartRoutine.
///
///     Routine Lamp::Flash(float seconds) {
///         light->SetActive(true);
///         co_yield Seconds(seconds);
///         light->SetActive(false);
///     }
///
/// Write routines as member functions with by-value parameters, never as lambdas, whose captures die at the first
/// wait. Keep a Ref, not a pointer, across a wait. Wait for a condition by looping round `co_yield NextFrame`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
        /// g++ 12 frees the temporaries of a co_await twice.
        void await_transform() = delete;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs to the next wait.
    void Resume() { coroutine.resume(); }
    bool IsDone() const { return coroutine.done(); }
    Wait PendingWait() const { return coroutine.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

struct Task;

/// A started routine or delayed call. A default handle is not running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<Task> task) : task(task) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<Task> task;
};

}  // namespace polvera
