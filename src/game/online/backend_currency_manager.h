#pragma once

#include "engine/scene/singleton.h"
#include "platform/date_time.h"

namespace polvera {

/// Tickets: the entry fee of online races. The backend holds the balance as the currency "TI" and refills it by
/// itself; the game keeps a copy of the last balance it read and reads again just after each refill.
class BackendCurrencyManager : public Singleton<BackendCurrencyManager> {
public:
    static constexpr char kTicketCode[] = "TI";

    /// Local time of the next refill, on the trusted clock; the zero time until a read has said.
    DateTime ReChargeTime() const { return reChargeTime; }
    int CurrentTicketAmount() const { return 0; }

    /// Reads the balance; raises TicketAmountUpdated with it, or with -1 when it cannot be read.
    void GetInventory();
    /// A negative amount takes tickets away.
    void AddTicket(int amountToAdd);
    void ReduceTicket(int amountToReduce);
    /// Keeps the balance as the local one and tells the displays.
    void UpdateTicketAmount(int amount);

private:
    void OnCreate() override { BecomeInstance(); }
    void ChangeTickets(int amount);
    void ScheduleRead(float seconds);

    DateTime reChargeTime;
    TaskHandle scheduledRead;
};

}  // namespace polvera
