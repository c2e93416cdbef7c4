/*
 * Runs the menu's tyre counter and its refill. On the first frame the tyres due from time away are
 * added, then a polling routine gives one more each time the countdown ends, while a second
 * routine counts the label up to the stock. The stock itself lives in GameProgress; `counter` is
 * only what the label has reached. TireTimer displays the same countdown from its saved end time.
 */
#include "game/economy/tires/tire_health.h"

#include <fmt/format.h>

#include "game/economy/tires/tire_change.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "platform/clocks.h"

namespace polvera {
namespace {

int Stock() {
    return GameProgress::Instance->Balance(CurrencyInGame::Tire);
}

}  // namespace

std::string TireHealth::CountdownTimesSaveName() const {
    return GameConstants::CountdownTimesSaveName_Tires;
}

int TireHealth::SecondsToAddToTimerOnReset() const {
    return GameConstants::tireResetTime;
}

std::string TireHealth::TireAmountText(int count) {
    return fmt::format("{}/{}", count, GameConstants::MaxFreeTires);
}

void TireHealth::OnEnable() {
    UnbiasedTimer::OnEnable();
    Listen(EventManager::OnUpdateTireSliders, &TireHealth::UpdateTireSliders);
    Listen(EventManager::OnTireSpend, &TireHealth::OnTireSpend);
}

void TireHealth::OnFirstFrame() {
    SetTireAmountText(0);
    CalculateHowManyTiresToAddWhileAway();
    StartRoutine(Refill());
    // Needed after the catch-up, which changes the stock without raising an event.
    UpdateTireSliders();
}

void TireHealth::CalculateHowManyTiresToAddWhileAway() {
    const int stock = Stock();
    if (stock >= GameConstants::MaxFreeTires) return;
    // Whole periods, truncated: a countdown still running has less than one left, and gives 0.
    const std::int64_t seconds = UnbiasedRemaining().ticks / kTicksPerSecond;
    // Remaining time is negative once the countdown has ended, hence the abs: with a period of 600
    // s, -1500 s gives -2, so 2 periods.
    const std::int64_t periods = std::abs(seconds / GameConstants::tireResetTime);
    const int room = std::clamp(GameConstants::MaxFreeTires - stock, 0, GameConstants::MaxFreeTires);
    // At 7 of 10 tyres, 5 periods bring back 3.
    const int tires = int(std::min<std::int64_t>(periods, room));
    if (tires > 0) {
        GameProgress::Instance->ChangeTireHealth(tires, CurrencySource::Automatically, "TireByTime", true);
    }
}

void TireHealth::CheckIfTireTimeIsUp() {
    CountdownTimerFormatted();  // brings isTimerZero up to date
    // Tests the number shown, not the stock, so polling goes on while the label is still counting
    // up; the stock test below keeps a tyre from being added meanwhile.
    if (counter >= GameConstants::MaxFreeTires) {
        isTiresFullHealth = true;
        return;
    }
    if (!isTimerZero || Stock() >= GameConstants::MaxFreeTires) return;
    TireChange::EarnTires(1, false, CurrencySource::Automatically, "TireByTime", true);
    // Without a new countdown the next poll would find the timer still at zero and give another
    // tyre.
    ResetTimer();
}

Routine TireHealth::Refill() {
    while (!isTiresFullHealth) {
        CheckIfTireTimeIsUp();
        if (isTiresFullHealth) break;
        // A fifth of a period: a tyre comes at most this late.
        co_yield Seconds(0.2f * float(GameConstants::tireResetTime));
    }
}

void TireHealth::UpdateTireSliders() {
    // Two count-ups at once would both advance `counter`, and the older one has an outdated
    // target.
    countUp.Stop();
    if (GameProgress::Instance->allData.isMechanic == 1) {
        tireHealthText->text.clear();
        glareMask->SetActive(true);
        return;
    }
    glareMask->SetActive(false);
    countUp = StartRoutine(CountUpTo(Stock()));
}

Routine TireHealth::CountUpTo(int stock) {
    while (counter < stock) {
        // Goes on from the number already shown: from 7 to a stock of 9 it shows 8, then 9.
        SetTireAmountText(++counter);
        co_yield Seconds(0.05f);
    }
}

void TireTimer::OnEnable() {
    UnbiasedTimerGetter::OnEnable();
    unbiasedTimerEndTimestamp = ReadTimestamp(GameConstants::CountdownTimesSaveName_Tires, Clocks::TrustedNow());
    OnFrame();
}

void TireTimer::OnFrame() {
    // Must come before the test of isTimerZero, which this call updates.
    const std::string countdown = CountdownTimerFormatted();
    counterText->text = isTimerZero ? "00:00:00" : countdown;
}

}  // namespace polvera
