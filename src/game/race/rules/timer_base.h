#pragma once

#include "engine/scene/component.h"

namespace polvera {

/// The common part of every race clock. The clocks sit on the race canvas's "Main Panel", and the race uses one.
class Timer_Base : public Component {
public:
    /// s on the clock.
    float currentTime() const { return _currentTime; }
    void SetCurrentTime(float seconds) { _currentTime = seconds; }
    virtual float Penalty() const { return 1; }

protected:
    float _currentTime = 0;
};

/// The slalom clock, which also counts the gates.
class TimerSlalom : public Timer_Base {
public:
    int TotalFlagCount() const { return totalFlagCount; }
    int FlagsPassedCount() const { return flagsPassedCount; }
    int FlagsMissedCount() const { return flagsMissedCount; }

protected:
    int flagsPassedCount = 0;
    int flagsMissedCount = 0;
    int totalFlagCount = 0;
};

/// The capture-flag clock, which also counts the flags.
class TimerCaptureFlag : public Timer_Base {
public:
    int TotalFlagCount() const { return totalFlagCount; }
    int FlagsPassedCount() const { return flagsPassedCount; }

protected:
    int flagsPassedCount = 0;
    int totalFlagCount = 0;
};

}  // namespace polvera
