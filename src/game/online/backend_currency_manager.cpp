/*
 * Keeps the local ticket count in step with the backend, which owns the balance. A change is sent
 * as an amount, and once it is accepted GetInventory reads the whole balance again, so no total is
 * worked out here. A good read also renews the refill time and the one scheduled read that follows
 * it.
 */
#include "game/online/backend_currency_manager.h"

#include "engine/core/log.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/online/backend_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/clocks.h"

namespace polvera {

void BackendCurrencyManager::GetInventory() {
    if (!BackendManager::Instance || !BackendManager::Instance->IsConnected())
        return EventManager::TicketAmountUpdated(-1);
    // A failed read, or an answer without a ticket balance, raises -1 and leaves reChargeTime and
    // the scheduled read as they were.
    BackendClient::Get().GetInventory(WhileAlive(this, [this](const BackendResult<BackendInventory>& result) {
        if (!result.Ok() || !result.value->balances.contains(kTicketCode)) return EventManager::TicketAmountUpdated(-1);
        const auto recharge = result.value->secondsToRecharge.find(kTicketCode);
        if (recharge != result.value->secondsToRecharge.end() && recharge->second > 0) {
            reChargeTime = Clocks::TrustedNow().AddSeconds(recharge->second);
            // One second past the refill, so that the read comes after it: with 60 seconds to go
            // it runs after 61.
            ScheduleRead(float(recharge->second) + 1);
        } else {
            // Full, or an answer without a time to come: there is no refill to wait for, so no read is scheduled.
            scheduledRead.Stop();
            reChargeTime = DateTime();
        }
        // Comes last, so that reChargeTime already fits the balance when the displays are told.
        UpdateTicketAmount(result.value->balances.at(kTicketCode));
    }));
}

void BackendCurrencyManager::ScheduleRead(float seconds) {
    scheduledRead.Stop();
    scheduledRead = CallAfter(seconds, [this] { GetInventory(); });
}

void BackendCurrencyManager::AddTicket(int amountToAdd) {
    ChangeTickets(amountToAdd);
}

void BackendCurrencyManager::ReduceTicket(int amountToReduce) {
    ChangeTickets(-amountToReduce);
}

// The sign picks the request and the amount sent is positive either way: -2 subtracts 2. Zero
// sends nothing.
void BackendCurrencyManager::ChangeTickets(int amount) {
    if (amount == 0) return;
    if (!BackendManager::Instance || !BackendManager::Instance->IsConnected())
        return Log::Warning("Got an error: not logged in");
    auto answer = WhileAlive(this, [this](const BackendResult<CurrencyChange>& result) {
        if (!result.Ok()) return Log::Warning("Got an error: {}", result.errorMessage);
        GetInventory();
    });
    BackendClient& client = BackendClient::Get();
    if (amount > 0) {
        client.AddVirtualCurrency(kTicketCode, amount, std::move(answer));
    } else {
        client.SubtractVirtualCurrency(kTicketCode, -amount, std::move(answer));
    }
}

void BackendCurrencyManager::UpdateTicketAmount(int amount) {
    if (GameProgress::Instance) GameProgress::Instance->ChangeTicketAmountLocal(amount);
}

}  // namespace polvera
