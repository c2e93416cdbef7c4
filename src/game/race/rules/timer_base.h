#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// The race clock. `Init` begins the pre-race countdown, whose "GO" starts the race.
class Timer_Base : public Component {
public:
    /// Once a race, when the opening cinematic ends (at once in the tutorial).
    virtual void Init();

    /// The clock is running: the countdown has reached "GO".
    bool isTimerEnabled() const { return _isTimerEnabled; }

protected:
    Routine PreTimer();

    bool _isTimerEnabled = false;
};

}  // namespace polvera
