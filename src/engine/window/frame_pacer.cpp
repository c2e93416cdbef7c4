/*
 * Sleeps to a deadline that moves on by one period a frame, not by a period from waking, so small
 * delays do not add up.
 */
#include "engine/window/frame_pacer.h"

#include <utility>

namespace polvera {

FramePacer::FramePacer(PacerClock clock) : clock(std::move(clock)) {
    Restart();
}

double FramePacer::Wait(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    deadline += period;
    clock.sleepUntil(deadline);

    const PacerClock::Instant now = clock.now();
    // At 60 frames a second a period is about 16.7 ms, so waking over 4.2 ms late restarts the
    // beat from now.
    if (now - deadline > period / 4) deadline = now;
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

void FramePacer::Restart() {
    lastFrame = deadline = clock.now();
}

}  // namespace polvera
