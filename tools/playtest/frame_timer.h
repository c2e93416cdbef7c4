#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace polvera::playtest {

/// What frames and scene loads cost by the wall clock, in milliseconds. Needs a running engine.
class FrameTimer : public Tracked {
public:
    FrameTimer();

    void Measure(const std::function<void()>& frame);
    void MeasureDrawing(const std::function<void()>& draw);

    /// One figure for each frame since the last call.
    std::vector<float> TakeSimMs() { return std::exchange(simMs, {}); }
    std::vector<float> TakeRenderMs() { return std::exchange(renderMs, {}); }
    /// The frames of the last finished load together, up to the one in which the scene arrived.
    float LoadMs() const { return loadMs; }

private:
    std::vector<float> simMs;
    std::vector<float> renderMs;
    float loadMs = 0;
    float loadingMs = 0;
    bool hasSceneArrived = false;
};

}  // namespace polvera::playtest
