#pragma once

#include "engine/scene/scene_object.h"
#include "platform/date_time.h"

namespace polvera {

class Label;

/// The ticket balance against the limit, such as 3/5.
class TicketManager : public Component {
public:
    Ref<Label> ticketCount;

    /// -1, no balance read, leaves the text as it is.
    void SetTicketAmountText(int ticketAmount);

private:
    void OnEnable() override;
};

/// The time to the next ticket, shown while the balance is below the limit.
class ReChargeTicketTimer : public Component {
public:
    Ref<Label> counterText;
    Ref<SceneObject> timerPanel;
    DateTime rechargeTime;

    /// Writes the time left as "H:MM:SS", and stops once it has run out.
    void Timer();

private:
    void OnEnable() override;
    void OnDisable() override { ticking.Stop(); }
    void OnTicketAmountUpdated(int amount);
    void StartTimer();

    TaskHandle ticking;
};

}  // namespace polvera
