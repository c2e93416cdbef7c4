/*
 * Times simulated and drawn frames by the steady clock, and adds up the simulated ones that belong
 * to a scene load.
 */
#include "playtest/frame_timer.h"

#include <chrono>

#include "engine/scene/scenes.h"

namespace polvera::playtest {
namespace {

float Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

FrameTimer::FrameTimer() {
    Scenes::OnSceneLoaded().Add(this, [this] { hasSceneArrived = true; });
}

void FrameTimer::Measure(const std::function<void()>& frame) {
    const bool wasLoading = Scenes::IsLoading();
    simMs.push_back(Milliseconds(frame));

    // The loading state is read before the frame, as the frame may end the load. Loading frames of
    // 5, 7 and 9 ms, the scene arriving in the last, give 21.
    if (wasLoading || hasSceneArrived) loadingMs += simMs.back();
    if (std::exchange(hasSceneArrived, false)) loadMs = std::exchange(loadingMs, 0);
}

void FrameTimer::MeasureDrawing(const std::function<void()>& draw) {
    renderMs.push_back(Milliseconds(draw));
}

}  // namespace polvera::playtest
