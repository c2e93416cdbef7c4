#include "game/ui/text_counter.h"

#include <algorithm>
#include <limits>

#include "game/car/audio/audio_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

// A roll is paced by frames, whatever their length, and takes about thirty.
constexpr float kRollLength = 0.6f;
constexpr float kRollStep = 0.02f;

int PartWay(int from, int to, float share) {
    // The largest ints round up, as floats, to one that no int can hold.
    return int(std::min<double>(Lerp(float(from), float(to), share), std::numeric_limits<int>::max()));
}

void StopCountingSound() {
    if (AudioManager::Instance) AudioManager::Instance->StopScoreCounter();
}

}  // namespace

void TextCounter::SetText(int value) {
    if (text) text->text = Strings::Score(value);
}

void TextCounter::SetToValue(int toValue, bool playSound) {
    targetValue = toValue;
    if (playSound) {
        AudioManager::Instance->PlayScoreDetailCome();
        if (currentValue < targetValue) AudioManager::Instance->PlayScoreCounter();
    }
    roll.Stop();
    roll = StartRoutine(Roll());
}

void TextCounter::CheckIfTotalIsBelowZero() {
    if (currentValue < 0) SetToValue(0, true);
}

void TextCounter::OnDisable() {
    StopCountingSound();
}

Routine TextCounter::Roll() {
    for (float elapsedTime = 0; elapsedTime < kRollLength && text; elapsedTime += kRollStep) {
        currentValue = PartWay(currentValue, targetValue, elapsedTime / kRollLength);
        SetText(currentValue);
        co_yield NextFrame;
    }
    currentValue = targetValue;
    SetText(currentValue);
    co_yield NextFrame;
    StopCountingSound();
}

}  // namespace polvera
