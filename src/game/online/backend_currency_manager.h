#pragma once

#include "engine/scene/singleton.h"

namespace polvera {

/// Tickets: the entry fee of online races, whose balance the backend holds.
class BackendCurrencyManager : public Singleton<BackendCurrencyManager> {
public:
    /// A negative amount takes tickets away.
    void AddTicket(int amountToAdd);
    /// Raises TicketAmountUpdated with the balance, or with -1 when the backend cannot be asked.
    void GetInventory();

private:
    void OnCreate() override { BecomeInstance(); }
};

}  // namespace polvera
