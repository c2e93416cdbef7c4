#pragma once

#include "game/race/rules/timer_base.h"

namespace polvera {

class Collider;
class CaptureFlagTimeCalculator;
class SlalomGateTimesCalculator;

/// s: the time a track allows for all its laps, from its length.
float TrackTime();

/// The clock of a track's time, counted down from its length. Only its subclasses are raced.
class TimerClassic : public Timer_Base {
public:
    Ref<SceneObject> timePenaltyText;
    Ref<Slider> _timerSlider;

    float startTime() const override { return _startTime; }
    void startTime(float value) override { _startTime = value; }
    Slider* timerSlider() const override { return _timerSlider.Get(); }
    void Init() override;
    float GetFinishTime() const override { return _startTime - currentTime; }
    /// 50 points for each second left.
    int GetTimeScore(float finishTime) const override;

protected:
    void SetStartTime() override;
    void DisablePanels() override;
    void RemoveListeners() override {}
    void ShowClockPanel(bool value);

    float _startTime = 0;
};

/// Ends the race, unsuccessfully, when the time is up.
class TimerEndOnZero : public TimerClassic {
protected:
    void OnFrame() override;
};

/// Asks for a drift until "GO" has been shown.
class TimerPerfectDrift : public TimerEndOnZero {
public:
    /// Its parent is the explanation panel.
    Ref<Label> gameTypeExplanationText;

    void Init() override;

private:
    Routine HideExplanationOnStart();
};

/// A free ride: the countdown runs to "GO", and then no clock shows or counts.
class TimerFree : public TimerClassic {
public:
    void Init() override;
};

/// Restarts at every gate passed on its right side with the time allowed to the next; a wrong side costs a second.
class TimerSlalom : public Timer_Base {
public:
    Ref<Slider> _timerSlider;

    int TotalFlagCount() const { return totalFlagCount; }
    int FlagsPassedCount() const { return flagsPassedCount; }
    int FlagsMissedCount() const { return flagsMissedCount; }

    float startTime() const override { return _startTime; }
    void startTime(float value) override { _startTime = value; }
    Slider* timerSlider() const override { return _timerSlider.Get(); }
    void Init() override;
    float GetFinishTime() const override { return totalActualRaceTime; }
    /// 50 points for each second under the track's time; never below 0.
    int GetTimeScore(float finishTime) const override;
    void SlalomFlagEntered(Transform& gate, Collider& col);
    void EventManager_OnGameOver(bool success, RaceFinishDetail raceFinishDetail);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void SetStartTime() override;
    void DisablePanels() override;
    void RemoveListeners() override;

private:
    float _startTime = 0;
    Ref<SlalomGateTimesCalculator> slalomGateTimesCalculator;
    /// s run since "GO".
    float totalActualRaceTime = 0;
    float timeLengthOfTheTrack = 0;
    int flagsPassedCount = 0;
    int flagsMissedCount = 0;
    int totalFlagCount = 0;
};

/// Starts with the time to the first flag; each flag captured adds its own seconds.
class TimerCaptureFlag : public Timer_Base {
public:
    Ref<Slider> _timerSlider;
    /// Shows the seconds just added.
    Ref<Label> addTimeText;

    int TotalFlagCount() const { return totalFlagCount; }
    int FlagsPassedCount() const { return flagsPassedCount; }

    float startTime() const override { return _startTime; }
    void startTime(float value) override { _startTime = value; }
    Slider* timerSlider() const override { return _timerSlider.Get(); }
    void Init() override;
    float GetFinishTime() const override { return totalActualRaceTime; }
    /// 50 points for each whole second that the race lasted.
    int GetTimeScore(float finishTime) const override;
    void EventManager_OnCaptureFlagEntered(Transform& gate);
    void EventManager_OnGameOver(bool success, RaceFinishDetail raceFinishDetail);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void SetStartTime() override;
    void DisablePanels() override;
    void RemoveListeners() override;

private:
    float _startTime = 0;
    Ref<CaptureFlagTimeCalculator> captureFlagTimeCalculator;
    float totalActualRaceTime = 0;
    Ref<Label> flagCountText;
    int flagsPassedCount = 0;
    int totalFlagCount = 0;
    bool isGameFinished = false;
    Ref<Animator> timerSliderParentAnimator;
};

}  // namespace polvera
