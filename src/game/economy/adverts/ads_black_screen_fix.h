#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// Pauses and mutes the game while it is in the background, as it is behind a full-screen advert.
class AdsBlackScreenFix : public Component {
public:
    /// Off while the player has paused, so that coming back does not resume the game.
    bool usePauseOverride = true;

    static void PauseOverride(bool pause);

private:
    void OnAppPause(bool paused) override;

    static inline PerRun<bool> isPaused;
};

}  // namespace polvera
