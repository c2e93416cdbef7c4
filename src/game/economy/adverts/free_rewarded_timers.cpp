/*
 * Two timers that reopen the daily advert limits. On enabling, each reads its stored end time
 * against the trusted clock; on each frame it asks for the countdown, and once that has run out it
 * starts a new window and sets the saved count back to 0. The ticket timer also shows the
 * countdown, while the tyre timer wakes its button.
 */
#include "game/economy/adverts/free_rewarded_timers.h"

#include "game/economy/adverts/rewarded_ads.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "platform/clocks.h"

namespace polvera {

std::string FreeRewardedTicketTimer::CountdownTimesSaveName() const {
    return GameConstants::CountdownTimesSaveName_Ticket;
}

int FreeRewardedTicketTimer::SecondsToAddToTimerOnReset() const {
    return GameConstants::dailyTicketRewardedLimitResetTime;
}

bool FreeRewardedTicketTimer::IsFreeTicketAvailable() {
    // With a limit of 3, saved counts of 0, 1 and 2 leave a ticket available and 3 does not.
    return SaveManager::GetNumberOfRewardedWatchedTodayForTicket() < GameConstants::DailyLimitForFreeTickets;
}

void FreeRewardedTicketTimer::CountFreeTicket() {
    SaveManager::SaveNumberOfRewardedWatchedTodayForTicket(SaveManager::GetNumberOfRewardedWatchedTodayForTicket() + 1);
}

void FreeRewardedTicketTimer::OnEnable() {
    UnbiasedTimerGetter::OnEnable();
    unbiasedTimerEndTimestamp = ReadTimestamp(CountdownTimesSaveName(), Clocks::TrustedNow());
    // Run at once, so that a day that ended while this was disabled is dealt with before the label
    // is first seen.
    OnFrame();
}

void FreeRewardedTicketTimer::OnFrame() {
    const std::string countdown = CountdownTimerFormatted();
    if (isTimerZero) StartNewDay();
    if (counterText) counterText->text = isTimerZero ? "00:00:00" : countdown;
}

void FreeRewardedTicketTimer::StartNewDay() {
    ResetTimerUntilTheEndOfTheDay();
    SaveManager::SaveNumberOfRewardedWatchedTodayForTicket(0);
}

std::string FreeRewardedTireTimer::CountdownTimesSaveName() const {
    return GameConstants::CountdownTimesSaveName_Tires_Ads;
}

int FreeRewardedTireTimer::SecondsToAddToTimerOnReset() const {
    return GameConstants::Instance->dailyTireRewardLimitResetTime;
}

bool FreeRewardedTireTimer::IsFreeTireAvailable() const {
    // While the limit is off, the saved count is not even read.
    return !isActive ||
           SaveManager::GetNumberOfRewardedWatchedTodayForTire() < GameConstants::Instance->dailyLimitForFreeTireAdds;
}

void FreeRewardedTireTimer::OnEnable() {
    UnbiasedTimerGetter::OnEnable();
    RefreshLabel();
    unbiasedTimerEndTimestamp = ReadTimestamp(CountdownTimesSaveName(), Clocks::TrustedNow());
}

void FreeRewardedTireTimer::OnFrame() {
    // Called for its effect on isTimerZero, which the next line reads; the text itself is dropped.
    CountdownTimerFormatted();
    if (!isTimerZero) return;
    ResetTimer();
    SaveManager::SaveNumberOfRewardedWatchedTodayForTire(0);
    // A disabled button is passed over, and SetButtonActive does nothing outside the menu.
    if (auto* tire = object.Find<RewardedAdsForTire>(); tire && tire->IsEnabled()) tire->SetButtonActive(true);
    RefreshLabel();
}

void FreeRewardedTireTimer::RefreshLabel() {
    if (counterText) counterText->text = Localized("FREE");
    if (TimeIcon) TimeIcon->SetActive(false);
    flag = false;
}

}  // namespace polvera
