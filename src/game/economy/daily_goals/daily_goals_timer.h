#pragma once

#include "engine/ui/label.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {

/// The countdown to midnight that turns the daily goals over to the next day's list. The day advances only while it
/// is enabled, and by one however long the game was closed.
class DailyGoalsTimer : public UnbiasedTimer {
public:
    /// May be empty.
    Ref<Label> counterText;
    bool allIsSet = false;
    bool isTimeUp = false;

    std::string CountdownTimesSaveName() const override;
    /// To the next midnight of the trusted clock, so that setting the device's clock brings no day sooner.
    int SecondsToAddToTimerOnReset() const override;
    /// Clears every day's progress, moves to the next list and starts the countdown again.
    void RestartTimer();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

}  // namespace polvera
