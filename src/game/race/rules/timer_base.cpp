#include "game/race/rules/timer_base.h"

#include "engine/core/time.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void Timer_Base::OnEnable() {
    Listen(EventManager::OnGameOver, &Timer_Base::StopTimer);
}

void Timer_Base::Init() {
    SetEnabled(true);
    if (!GameManager::Instance->isMultiplayer) StartRoutine(PreTimer());
}

void Timer_Base::StopTimer(bool, RaceFinishDetail) {
    _isTimerEnabled = false;
}

Routine Timer_Base::PreTimer() {
    _isTimerEnabled = false;
    co_yield Seconds(1);
    co_yield Seconds(1.4f);
    EventManager::RaceStarted();
    _isTimerEnabled = true;
}

void TimerClassic::Init() {
    Timer_Base::Init();
    SetStartTime();
}

void TimerClassic::SetStartTime() {
    const Track_SO& track = *GameManager::Instance->selectedTrack_SO;
    _startTime = track.StartTimer() * float(track.track.loopCount);
    currentTime = _startTime;
}

int TimerClassic::GetTimeScore(float) const {
    return int((_startTime - timeSinceStart) * float(GameConstants::timeToTimeScoreMultiplier));
}

void TimerFree::Init() {
    TimerClassic::Init();
    SetEnabled(false);  // the countdown goes on without it
}

void TimerEndOnZero::OnFrame() {
    if (!_isTimerEnabled) return;
    if (currentTime > 0) {
        currentTime -= Time::Delta();
        timeSinceStart += Time::Delta();
    } else {
        EventManager::GameOver(false, RaceFinishDetail::TimeIsUp);
    }
}

}  // namespace polvera
