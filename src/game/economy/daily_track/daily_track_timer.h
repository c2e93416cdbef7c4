#pragma once

#include "game/foundation/game_constants.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {

/// The countdown that locks the daily track's button once the track has been raced.
class DailyTrackTimer : public UnbiasedTimer {
public:
    Ref<SceneObject> timerPanel;

    std::string CountdownTimesSaveName() const override { return GameConstants::trackOfTheDaySaveName; }
    int SecondsToAddToTimerOnReset() const override { return GameConstants::trackOfTheDayResetTime; }

    void RestartTimer() {
        ResetTimer();
        timerPanel->SetActive(true);
    }
};

}  // namespace polvera
