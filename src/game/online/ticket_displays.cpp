/*
 * Shows the ticket balance and the countdown to the next ticket. Both components read the current
 * balance when enabled and then follow the ticket-amount event. A balance below the limit makes
 * the timer fetch the recharge time and restart its once-a-second tick; a balance at the limit
 * hides the timer's panel.
 */
#include "game/online/ticket_displays.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/online/backend_currency_manager.h"
#include "platform/clocks.h"

namespace polvera {

void TicketManager::OnEnable() {
    if (GameProgress::Instance) SetTicketAmountText(GameProgress::Instance->Balance(CurrencyInGame::Ticket));
    Listen(EventManager::OnTicketAmountUpdatedAction, &TicketManager::SetTicketAmountText);
}

void TicketManager::SetTicketAmountText(int ticketAmount) {
    if (ticketAmount == -1 || !ticketCount) return;
    ticketCount->text = fmt::format("{}/{}", ticketAmount, GameConstants::DailyLimitForTicket);
}

void ReChargeTicketTimer::OnEnable() {
    StartTimer();
    Listen(EventManager::OnTicketAmountUpdatedAction, &ReChargeTicketTimer::OnTicketAmountUpdated);
    // A panel opened between reads shows the countdown of the balance it shows.
    if (GameProgress::Instance) OnTicketAmountUpdated(GameProgress::Instance->Balance(CurrencyInGame::Ticket));
}

void ReChargeTicketTimer::StartTimer() {
    // The running tick is stopped first, so that repeated balance updates do not leave two of them
    // writing the same label.
    ticking.Stop();
    ticking = CallRepeating(0, 1, [this] { Timer(); });
}

void ReChargeTicketTimer::OnTicketAmountUpdated(int amount) {
    if (amount == -1) return;
    if (amount >= GameConstants::DailyLimitForTicket) {
        if (timerPanel) timerPanel->SetActive(false);
        return;
    }
    if (timerPanel && !timerPanel->IsActiveSelf()) timerPanel->SetActive(true);
    // Set before StartTimer, so that the new countdown runs to the new time.
    if (BackendCurrencyManager::Instance) rechargeTime = BackendCurrencyManager::Instance->ReChargeTime();
    StartTimer();
}

void ReChargeTicketTimer::Timer() {
    // A time already past counts as 0 rather than giving negative parts. With 3725 seconds left
    // the text is 1:02:05, as 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
    const TimeSpan left = rechargeTime - Clocks::TrustedNow();
    const auto seconds = std::max<std::int64_t>(left.ticks / kTicksPerSecond, 0);
    if (counterText) counterText->text = fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (seconds <= 0) ticking.Stop();
}

}  // namespace polvera
