/*
 * Runs the countdown before a race and then the clock during it. PreTimer is a routine that writes
 * the countdown and ends in Launch, which announces the start and raises _isTimerEnabled. While
 * that flag is up, each RunDown call takes a frame off currentTime and redraws the panel, and
 * StopTimer, listening to OnGameOver, lowers it again. Online, the countdown advances through
 * myIntegerPreTimer, and a rival's finish can cut the clock to its last five seconds.
 */
#include "game/race/rules/timer_base.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/online/realtime/realtime_player_manager.h"
#include "game/online/realtime_in_race_manager.h"
#include "platform/realtime/network_view.h"

namespace polvera {
namespace {

/// s of game time: "READY" alone, then after the beep until "GO", then "GO" until the panel goes.
constexpr float kReadySeconds = 1, kSteadySeconds = 1.4f, kGoSeconds = 1;
// Both the time the clock is cut to and the length of the countdown that goes with it, so the two
// start level.
constexpr float kLastSeconds = 5;

// Without a GameManager the race counts as a lone one.
bool IsOnline() {
    return GameManager::Instance && GameManager::Instance->isMultiplayer;
}

void Beep(bool isStart) {
    if (!AudioManager::Instance) return;
    isStart ? AudioManager::Instance->PlayBeep2() : AudioManager::Instance->PlayBeep1();
}

void Write(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void Timer_Base::OnEnable() {
    Listen(EventManager::OnGameOver, &Timer_Base::StopTimer);
}

void Timer_Base::OnDisable() {
    RemoveListeners();
    DisablePanels();
}

void Timer_Base::Init() {
    SetEnabled(true);
    Write(minusTimerText, "");
    ShowPreTimer(false);
    if (rivalFinishedRaceText) rivalFinishedRaceText->object.SetActive(false);
    // SetTimerText writes the seconds through this reference, so it has to point at a label before
    // the clock is first drawn.
    activeSecText = timerSecText;
    if (Slider* slider = timerSlider(); slider && slider->object.Parent()) {
        timerSliderAnimator = slider->object.Parent()->Find<Animator>();
    }
    // An online race waits here for StartPreTimerForMultiplayer instead.
    if (!IsOnline()) StartRoutine(PreTimer());
}

Routine Timer_Base::PreTimer() {
    ShowPreTimer(true);
    // Keeps RunDown idle until Launch, however long the countdown takes.
    _isTimerEnabled = false;
    ShowSliderWhiteGlow(false);
    Write(preTimerText, Localized("READY"));
    if (!IsOnline()) {
        co_yield Seconds(kReadySeconds);
        Beep(false);
        co_yield Seconds(kSteadySeconds);
    } else if (RealtimeClient::Get().IsMasterClient()) {
        // The master counts for both: each second it tells every client, itself included, the number it showed.
        myIntegerPreTimer = int(preTimerDuration);
        // "READY" stays up for this second before the first number replaces it.
        co_yield RealSeconds(1);
        while (myIntegerPreTimer > 0) {
            const int shown = myIntegerPreTimer;
            Write(preTimerText, std::to_string(shown));
            Beep(false);
            co_yield RealSeconds(1);
            SceneObject* car = FindWithTag("Player");
            NetworkView* view = car && car->Find<Realtime_RaceStartTimer>() ? car->Find<NetworkView>() : nullptr;
            if (view) {
                // The number is not lowered here: the loop moves on once the message has changed
                // myIntegerPreTimer, and until then it shows and sends the same one again.
                view->Rpc("CountDownRPC", RpcTarget::All, {std::int32_t(shown)});
            } else {
                // With no view to send through, the master counts down by itself, 3 to 2 to 1 to
                // 0, so the race still starts.
                myIntegerPreTimer = shown - 1;
            }
        }
    } else {
        // The other client shows the master's numbers as they come.
        int shown = 0;
        myIntegerPreTimer = int(preTimerDuration);
        while (myIntegerPreTimer > 0) {
            // Checked every frame but written only on a change, so each number beeps once. As
            // shown begins at 0, the first number counts as a change.
            if (myIntegerPreTimer != shown) {
                shown = myIntegerPreTimer;
                Write(preTimerText, std::to_string(shown));
                Beep(false);
            }
            co_yield NextFrame;
        }
    }
    Launch();
    co_yield Seconds(kGoSeconds);
    ShowPreTimer(false);
}

void Timer_Base::StartPreTimerForMultiplayer() {
    if (SceneObject* panel = FindWithTag("MultiplayerUIPanel")) {
        if (auto* display = panel->Find<MultiplayerInGameUI_Manager>()) display->CloseYouVsRivalPanel();
    }
    StartRoutine(PreTimer());
}

void Timer_Base::Launch() {
    Beep(true);
    Write(preTimerText, Localized("GO"));
    preTimerDuration = 0;
    // Listeners run while the clock is still off; it is enabled only after this call returns.
    EventManager::RaceStarted();
    _isTimerEnabled = true;
    ShowSliderWhiteGlow(true);
}

// The arguments are ignored: won or lost, the clock freezes at the time it shows.
void Timer_Base::StopTimer(bool, RaceFinishDetail) {
    _isTimerEnabled = false;
}

void Timer_Base::SetTimerToLast5Seconds() {
    // A clock already below five seconds is left as it is, since setting it would give time back:
    // 40 s becomes 5 s, but 3.2 s stays 3.2 s.
    if (currentTime < kLastSeconds) return;
    currentTime = kLastSeconds;
    StartRoutine(Last5Seconds());
}

Routine Timer_Base::Last5Seconds() {
    // Read once at the start, so the message does not change if the local player finishes during
    // these seconds.
    const bool isFinished =
        RealtimeInRaceManager::Instance && RealtimeInRaceManager::Instance->LocalPlayer().IsRaceFinished;
    Write(rivalFinishedRaceText, Localized(isFinished ? "RIVAL_CAM" : "RIVAL_FINISHED_MESSAGE"));
    if (rivalFinishedRaceText) rivalFinishedRaceText->object.SetActive(true);
    ShowPreTimer(true);
    float remaining = kLastSeconds;
    // Any value above 5 would do: it makes the first number count as new.
    int shown = 10;
    while (remaining > 0) {
        remaining -= Time::Delta();
        // Rounded up, so 4.98 s left still shows 5, and 0 appears only in the frame that uses up
        // the rest.
        const int number = int(std::ceil(remaining));
        if (number != shown) {
            shown = number;
            Write(preTimerText, std::to_string(number));
            Beep(false);
        }
        co_yield NextFrame;
    }
    ShowPreTimer(false);
}

// At 83.25 s this shows 1 minute, 23 seconds and 25 hundredths. Minutes and seconds are written
// only when they change, and their starting value of -1 makes the first call write both.
void Timer_Base::SetTimerText() {
    const int whole = int(currentTime);  // toward zero
    if (const int newMinutes = whole / 60; newMinutes != minutes) {
        Write(timerMinText, Strings::NumberDoubleDigit(newMinutes));
        minutes = newMinutes;
    }
    if (const int newSeconds = whole % 60; newSeconds != seconds) {
        // Must come before the write, because it may switch activeSecText: falling from 10.01 to
        // 9.99, the "09" already goes to the low-time label.
        CheckIfCurrentTimeLessThanSt();
        Write(activeSecText, Strings::NumberDoubleDigit(newSeconds));
        seconds = newSeconds;
    }
    Write(timerMiliText, Strings::NumberDoubleDigit(int(currentTime * 100) % 100));
}

// lessThansT remembers the current look, so the triggers fire once per crossing. A clock that
// gains time and rises above the limit gets its normal look back.
void Timer_Base::CheckIfCurrentTimeLessThanSt() {
    if (currentTime <= spesificTime && !lessThansT) {
        ActivateLeftTime(true);
    } else if (currentTime > spesificTime && lessThansT) {
        ActivateLeftTime(false);
    }
}

void Timer_Base::ActivateLeftTime(bool value) {
    lessThansT = value;
    if (timerSliderAnimator) {
        timerSliderAnimator->SetTrigger(value ? "sliderFadeOut" : "sliderFadeIn");
        timerSliderAnimator->SetTrigger(value ? "leftFadeIn" : "leftFadeOut");
    }
    activeSecText = value ? leftTimerSecText : timerSecText;
}

void Timer_Base::RunDown(float& racedTime) {
    if (!_isTimerEnabled) return;
    // The frame that brings the clock to zero or below ends nothing yet; the next call finds no
    // time left and reports the loss.
    if (currentTime > 0) {
        currentTime -= Time::Delta();
        racedTime += Time::Delta();
        SetTimeSlider();
    } else if (IsOnline() && RealtimeInRaceManager::Instance) {
        RealtimeInRaceManager::Instance->GameOverForLocalPlayer(false, RaceFinishDetail::TimeIsUp);
    } else {
        EventManager::GameOver(false, RaceFinishDetail::TimeIsUp);
    }
    SetTimerText();
}

void Timer_Base::SetTimeSlider() {
    // With a full stretch of 60 s, sliderConst is 1/60, and 45 s left puts the slider at 0.75.
    if (Slider* slider = timerSlider(); slider && timerSliderEnabled) slider->SetValue(currentTime * sliderConst);
}

void Timer_Base::ShowSliderWhiteGlow(bool value) {
    if (Slider* slider = timerSlider(); slider && slider->handle) slider->handle->object.SetActive(value);
}

void Timer_Base::ShowPreTimer(bool value) {
    if (preTimerText && preTimerText->object.Parent()) preTimerText->object.Parent()->SetActive(value);
}

}  // namespace polvera
