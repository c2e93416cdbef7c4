#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/foundation/enums.h"

namespace polvera {

/// The race clock: its panel (minutes, seconds, hundredths, a slider that empties, a low-time look for the last ten
/// seconds), the countdown that ends with "GO" and starts the race, and the stop at game over. Each race type runs one
/// variant, which decides the start time, how the time runs and what a finished race earns by it. All clocks sit on
/// the race panel beside `RaceTypeManager`, which enables the chosen one and calls `Init`.
class Timer_Base : public Component {
public:
    /// s: below this the clock takes its low-time look.
    static constexpr float spesificTime = 10;

    /// s on the clock.
    float currentTime = 0;
    /// The first number of the online countdown.
    float preTimerDuration = 3;
    /// Written by the online countdown's messages.
    int myIntegerPreTimer = 0;
    /// The slider follows the clock.
    bool timerSliderEnabled = true;

    // Set in the scene. The countdown panel is the parent of `preTimerText`.
    Ref<Label> preTimerText;
    Ref<Label> minusTimerText;
    Ref<Label> rivalFinishedRaceText;
    Ref<Label> timerMinText;
    Ref<Label> timerSecText;
    Ref<Label> timerMiliText;
    /// The seconds in the low-time look.
    Ref<Label> leftTimerSecText;

    /// s that the clock has run since "GO".
    float TimeSinceStart() const { return timeSinceStart; }
    bool isTimerEnabled() const { return _isTimerEnabled; }
    Animator* TimerSliderAnimator() const { return timerSliderAnimator.Get(); }

    /// The full time the clock started with.
    virtual float startTime() const = 0;
    virtual void startTime(float value) = 0;
    /// Its parent is the clock panel.
    virtual Slider* timerSlider() const = 0;
    virtual float Penalty() const { return 1; }
    /// Prepares the panel and, alone, starts the countdown. Variants extend it.
    virtual void Init();
    /// s: the race time reported at the end.
    virtual float GetFinishTime() const = 0;
    /// The time points of a successful race.
    virtual int GetTimeScore(float finishTime) const = 0;

    /// In an online race, once both players are ready.
    void StartPreTimerForMultiplayer();
    /// The rival has finished: at most five seconds are left, counted down on the countdown panel.
    void SetTimerToLast5Seconds();
    void StopTimer(bool success, RaceFinishDetail raceFinishDetail);

    // The display, for the variants
    void SetTimerText();
    void SetTimeSlider();
    /// The glow on the slider's handle.
    void ShowSliderWhiteGlow(bool value);
    void ShowPreTimer(bool value);
    void CheckIfCurrentTimeLessThanSt();
    void ActivateLeftTime(bool value);

protected:
    /// Sets `startTime`, `currentTime` and `sliderConst`.
    virtual void SetStartTime() = 0;
    virtual void DisablePanels() = 0;
    virtual void RemoveListeners() = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// A frame of a clock that counts down while it runs, adding the frame to `racedTime`: the race is lost when
    /// the time is up.
    void RunDown(float& racedTime);

    Routine PreTimer();
    Routine Last5Seconds();
    void Launch();

    float timeSinceStart = 0;
    bool _isTimerEnabled = false;
    /// 1 / the full time of the current stretch.
    float sliderConst = 1;
    Ref<Animator> timerSliderAnimator;

private:
    bool lessThansT = false;
    int minutes = -1;
    int seconds = -1;
    Ref<Label> activeSecText;
};

}  // namespace polvera
