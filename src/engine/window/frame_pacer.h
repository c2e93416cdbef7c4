#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/time.h"

namespace polvera {

/// The wall clock, in a form that a test can replace.
struct PacerClock {
    using Instant = std::chrono::steady_clock::time_point;

    std::function<Instant()> now = std::chrono::steady_clock::now;
    std::function<void(Instant)> sleepUntil = [](Instant instant) { std::this_thread::sleep_until(instant); };
};

/// Holds frames to a steady beat. Oversleeping is made up for in the next frame; a hitch is not, because a burst of
/// short frames would change how the cars handle.
class FramePacer {
public:
    explicit FramePacer(PacerClock clock = {});

    /// Sleeps until the next frame is due, and answers with the real seconds since the last one.
    double Wait(int framesPerSecond = Time::TargetFrameRate());
    /// Forgets the time since the last frame: for the return from the background.
    void Restart();

private:
    PacerClock clock;
    PacerClock::Instant lastFrame;
    PacerClock::Instant deadline;
};

}  // namespace polvera
