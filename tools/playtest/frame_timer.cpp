#include "playtest/frame_timer.h"

#include <chrono>

#include "engine/scene/scenes.h"

namespace polvera::playtest {

FrameTimer::FrameTimer() {
    Scenes::OnSceneLoaded().Add(this, [this] { hasSceneArrived = true; });
}

void FrameTimer::Measure(const std::function<void()>& frame) {
    const bool wasLoading = Scenes::IsLoading();
    const auto start = std::chrono::steady_clock::now();
    frame();
    simMs.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());

    if (wasLoading || hasSceneArrived) loadingMs += simMs.back();
    if (std::exchange(hasSceneArrived, false)) loadMs = std::exchange(loadingMs, 0);
}

}  // namespace polvera::playtest
