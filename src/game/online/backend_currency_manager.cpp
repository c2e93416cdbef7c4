#include "game/online/backend_currency_manager.h"

#include "game/foundation/debug.h"
#include "game/foundation/event_manager.h"

namespace polvera {

void BackendCurrencyManager::AddTicket(int) {
    TDebug::LogWarning("Got an error: not logged in");
}

void BackendCurrencyManager::GetInventory() {
    EventManager::TicketAmountUpdated(-1);
}

}  // namespace polvera
