#pragma once

#include "engine/scene/routine.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The race clock: the common part of every kind. The race-type set-up chooses one kind for a race and starts it with
/// Init, whose countdown starts the race.
class Timer_Base : public Component {
public:
    /// s on the clock.
    float currentTime = 0;
    /// s the clock has run since the start.
    float TimeSinceStart() const { return timeSinceStart; }
    bool isTimerEnabled() const { return _isTimerEnabled; }

    /// s: the full time that the clock started with.
    virtual float startTime() const = 0;
    /// Prepares the clock and starts the countdown to "GO".
    virtual void Init();
    /// s: the race time reported at the end.
    virtual float GetFinishTime() const = 0;
    /// Points for the time of a successful race.
    virtual int GetTimeScore(float finishTime) const = 0;
    void StopTimer(bool success, RaceFinishDetail raceFinishDetail);

protected:
    void OnEnable() override;
    virtual void SetStartTime() = 0;

    float timeSinceStart = 0;
    bool _isTimerEnabled = false;

private:
    Routine PreTimer();
};

/// The clock of a track: its time comes from the track's length and laps.
class TimerClassic : public Timer_Base {
public:
    float startTime() const override { return _startTime; }
    void Init() override;
    float GetFinishTime() const override { return _startTime - currentTime; }
    int GetTimeScore(float finishTime) const override;

protected:
    void SetStartTime() override;

    float _startTime = 0;
};

/// Counts down, and ends the race unsuccessfully at zero.
class TimerEndOnZero : public TimerClassic {
private:
    void OnFrame() override;
};

/// A free ride's: the countdown starts the race, and then the clock never runs.
class TimerFree : public TimerClassic {
public:
    void Init() override;
};

}  // namespace polvera
