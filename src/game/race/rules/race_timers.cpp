/*
 * Runs the clocks of the race types on top of Timer_Base. Init sets the base up, shows the
 * slider's parent panel, has SetStartTime fill the start time, the time left and the slider's
 * scale, and then writes the text. In the clocks that count, OnFrame hands RunDown the counter of
 * elapsed seconds, while flag events change the time left in between. Scores come from the elapsed
 * seconds, not from the finishTime argument. What an Init listens to, the matching RemoveListeners
 * must take off again.
 */
#include "game/race/rules/race_timers.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/race/props/capture_flags.h"
#include "game/race/props/slalom_flags.h"

namespace polvera {
namespace {

constexpr float kPointsPerSecond = GameConstants::timeToTimeScoreMultiplier;

const Track_SO* SelectedTrack() {
    return GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
}

bool IsRaceType(RaceType raceType) {
    const Track_SO* track = SelectedTrack();
    return track && track->track.raceType == raceType;
}

void PlayFlagSound(bool isPositive) {
    if (!AudioManager::Instance) return;
    isPositive ? AudioManager::Instance->PlayPositiveFlag() : AudioManager::Instance->PlayNegativeFlag();
}

void ShowParentOf(Slider* slider, bool value) {
    if (slider && slider->object.Parent()) slider->object.Parent()->SetActive(value);
}

/// 1 / seconds, and no infinity from an empty stretch.
float InverseOf(float seconds) {
    return seconds > 0 ? 1 / seconds : 0;
}

}  // namespace

// A track of 45 s with 3 laps gives 135 s. With no track selected the result is 0, which InverseOf
// turns into a slider scale of 0.
float TrackTime() {
    const Track_SO* track = SelectedTrack();
    return track ? track->StartTimer() * float(track->track.loopCount) : 0;
}

// The track clock

void TimerClassic::Init() {
    Timer_Base::Init();
    ShowClockPanel(true);
    SetStartTime();
    SetTimerText();
    if (timePenaltyText) timePenaltyText->SetActive(false);
}

// The scale is one over the full time, so multiplying it by the time left gives the share left:
// for 40 s it is 0.025, and 10 s left make 0.25.
void TimerClassic::SetStartTime() {
    _startTime = TrackTime();
    currentTime = _startTime;
    sliderConst = InverseOf(_startTime);
}

// Fractions of a point are cut off: 90 s allowed and 60.5 s run leave 29.5 s, which at 50 points a
// second make 1475.
int TimerClassic::GetTimeScore(float) const {
    return int((_startTime - timeSinceStart) * kPointsPerSecond);
}

void TimerClassic::DisablePanels() {
    ShowClockPanel(false);
}

void TimerClassic::ShowClockPanel(bool value) {
    ShowParentOf(timerSlider(), value);
}

void TimerEndOnZero::OnFrame() {
    RunDown(timeSinceStart);
}

void TimerPerfectDrift::Init() {
    TimerEndOnZero::Init();
    if (gameTypeExplanationText) {
        gameTypeExplanationText->text = Localized("START_DRIFTING");
        if (SceneObject* panel = gameTypeExplanationText->object.Parent()) panel->SetActive(true);
    }
    StartRoutine(HideExplanationOnStart());
}

// Looks at _isTimerEnabled once a frame and hides the panel when it turns true. The label is
// tested again because it may have gone during the wait.
Routine TimerPerfectDrift::HideExplanationOnStart() {
    while (!_isTimerEnabled) co_yield NextFrame;
    if (gameTypeExplanationText && gameTypeExplanationText->object.Parent()) {
        gameTypeExplanationText->object.Parent()->SetActive(false);
    }
}

// The order matters: TimerClassic::Init shows the panel, so hiding it must come after.
// RaceTypeManager has enabled the chosen clock before this call, so the clock switches itself off
// here.
void TimerFree::Init() {
    TimerClassic::Init();
    ShowClockPanel(false);
    SetEnabled(false);
}

// The slalom clock

void TimerSlalom::OnCreate() {
    // One clock of each kind sits on the panel, so this one is created in other race types too;
    // there its calculator stays empty.
    if (!IsRaceType(RaceType::SLALOM)) return;
    if (SceneObject* gates = FindObject("Slalom Flags"))
        slalomGateTimesCalculator = gates->Find<SlalomGateTimesCalculator>();
}

void TimerSlalom::Init() {
    Timer_Base::Init();
    Listen(EventManager::OnSlalomFlagEntered, &TimerSlalom::SlalomFlagEntered);
    Listen(EventManager::OnGameOver, &TimerSlalom::EventManager_OnGameOver);
    ShowParentOf(timerSlider(), true);
    SetStartTime();
    SetTimerText();
}

void TimerSlalom::SetStartTime() {
    if (slalomGateTimesCalculator) {
        slalomGateTimesCalculator->Init();
        totalFlagCount = int(slalomGateTimesCalculator->Gates().size());
        _startTime = slalomGateTimesCalculator->startTime();
    }
    // Two times are kept apart: the countdown begins with _startTime, while the time for the whole
    // track serves only the score.
    timeLengthOfTheTrack = TrackTime();
    sliderConst = InverseOf(_startTime);
    currentTime = _startTime;
}

void TimerSlalom::OnFrame() {
    RunDown(totalActualRaceTime);
}

void TimerSlalom::SlalomFlagEntered(Transform& gate, Collider& col) {
    auto* flag = gate.object.Find<SlalomFlag>();
    if (!flag) return;
    const float answer = flag->GetTimeDiff(col);
    // A positive answer replaces the time left: with 2 s left and an answer of 5, the clock stands
    // at 5 and the scale becomes 0.2, a full slider. Zero or less is a miss: -1 takes 5 s down to
    // 4 and leaves the scale alone.
    if (answer > 0) {
        PlayFlagSound(true);
        sliderConst = 1 / answer;
        currentTime = answer;
        ++flagsPassedCount;
    } else {
        PlayFlagSound(false);
        currentTime += answer;
        ++flagsMissedCount;
    }
}

// 90 s allowed and 75.5 s run give 725 points; 95 s run would give -250, which the clamp makes 0.
int TimerSlalom::GetTimeScore(float) const {
    return std::max(int((timeLengthOfTheTrack - totalActualRaceTime) * kPointsPerSecond), 0);
}

void TimerSlalom::EventManager_OnGameOver(bool, RaceFinishDetail) {
    DisablePanels();
}

void TimerSlalom::DisablePanels() {
    ShowParentOf(timerSlider(), false);
    if (slalomGateTimesCalculator) slalomGateTimesCalculator->object.SetActive(false);
}

void TimerSlalom::RemoveListeners() {
    EventManager::OnSlalomFlagEntered.Remove(this, &TimerSlalom::SlalomFlagEntered);
    EventManager::OnGameOver.Remove(this, &TimerSlalom::EventManager_OnGameOver);
}

// The capture-flag clock

void TimerCaptureFlag::OnCreate() {
    if (!IsRaceType(RaceType::CAPTUREFLAG)) return;
    if (SceneObject* flags = FindWithTag("CaptureFlagContainer")) {
        captureFlagTimeCalculator = flags->Find<CaptureFlagTimeCalculator>();
    }
}

void TimerCaptureFlag::Init() {
    Timer_Base::Init();
    Listen(EventManager::OnGameOver, &TimerCaptureFlag::EventManager_OnGameOver);
    Listen(EventManager::OnCaptureFlagEntered, &TimerCaptureFlag::EventManager_OnCaptureFlagEntered);
    ShowParentOf(timerSlider(), true);
    timerSliderParentAnimator = timerSliderAnimator;
    SetStartTime();
    SetTimerText();
}

void TimerCaptureFlag::SetStartTime() {
    if (captureFlagTimeCalculator) {
        captureFlagTimeCalculator->Init();
        totalFlagCount = int(captureFlagTimeCalculator->Flags().size());
        _startTime = captureFlagTimeCalculator->startTime();
    }
    sliderConst = InverseOf(_startTime);
    currentTime = _startTime;
    // The counter panel is shared with the cone race, so its header is rewritten for flags.
    // Without the panel the clock still works, as its times are set above.
    SceneObject* counter = FindObject("Canvas 2D/Main Panel/UI Interface/Cone Count");
    if (!counter) return;
    if (auto* total = counter->Child("Total Count Text").Find<Label>())
        total->text = "/" + std::to_string(totalFlagCount);
    if (auto* header = counter->Child("Header").Find<Label>()) header->text = Localized("FLAG");
    flagCountText = counter->Child("Count Text").Find<Label>();
    if (flagCountText) flagCountText->text = std::to_string(flagsPassedCount);
}

void TimerCaptureFlag::OnFrame() {
    RunDown(totalActualRaceTime);
}

void TimerCaptureFlag::EventManager_OnCaptureFlagEntered(Transform& gate) {
    auto* flag = gate.object.Find<CaptureFlag>();
    if (!flag) return;
    // Unlike a slalom gate, a flag adds to what is left: 12 s and 8 s more make 20 s. The scale
    // becomes 1 / 20, so the slider is full at the moment of capture. The label drops fractions:
    // 7.9 s show as +7, though all 7.9 are added.
    const float added = flag->GetTimeDiff();
    if (addTimeText) addTimeText->text = "+" + std::to_string(int(added));
    if (timerSliderParentAnimator) timerSliderParentAnimator->SetTrigger("timerAdd");
    PlayFlagSound(true);
    currentTime += added;
    sliderConst = InverseOf(currentTime);
    ++flagsPassedCount;
    if (flagCountText) flagCountText->text = std::to_string(flagsPassedCount);
}

// Only whole seconds count: 62.9 s give 62 * 50 = 3100. Lasting longer earns more here, since
// captured flags lengthen the countdown.
int TimerCaptureFlag::GetTimeScore(float) const {
    return std::max(int(totalActualRaceTime) * int(kPointsPerSecond), 0);
}

void TimerCaptureFlag::EventManager_OnGameOver(bool, RaceFinishDetail) {
    DisablePanels();
    isGameFinished = true;
}

void TimerCaptureFlag::DisablePanels() {
    ShowParentOf(timerSlider(), false);
    if (captureFlagTimeCalculator && isGameFinished) captureFlagTimeCalculator->object.SetActive(false);
}

void TimerCaptureFlag::RemoveListeners() {
    EventManager::OnGameOver.Remove(this, &TimerCaptureFlag::EventManager_OnGameOver);
    EventManager::OnCaptureFlagEntered.Remove(this, &TimerCaptureFlag::EventManager_OnCaptureFlagEntered);
}

}  // namespace polvera
