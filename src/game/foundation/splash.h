#pragma once

#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace polvera {

class SplashToFirstScene : public Component {
    void OnFirstFrame() override { StartRoutine(LoadFirstScene()); }

    Routine LoadFirstScene() {
        co_yield RealSeconds(0.5f);
        Scenes::Load("First Scene");
    }
};

/// Holds until the graphics settings choose their own rate.
class FrameRateFixer : public Component {
    void OnFirstFrame() override { Time::SetTargetFrameRate(30); }
};

}  // namespace polvera
