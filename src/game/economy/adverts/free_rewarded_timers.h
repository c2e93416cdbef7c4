#pragma once

#include "engine/ui/label.h"
#include "game/foundation/unbiased_timer.h"

// The windows of the daily limits on adverts, on the buttons that they limit.
namespace polvera {

/// Three free tickets a calendar day of the trusted clock: the count starts again the first moment the game runs after
/// midnight.
class FreeRewardedTicketTimer : public UnbiasedTimer {
public:
    /// The countdown to midnight, which the ticket button shows once the day's tickets are taken.
    Ref<Label> counterText;

    std::string CountdownTimesSaveName() const override;
    int SecondsToAddToTimerOnReset() const override;

    static bool IsFreeTicketAvailable();
    /// After a grant.
    static void CountFreeTicket();

private:
    void OnEnable() override;
    void OnFrame() override;
    void StartNewDay();
};

/// Starts the count of rewarded tyres again each period and keeps the tyre button labelled free. The limit it could
/// apply is switched off, so the button stays usable.
class FreeRewardedTireTimer : public UnbiasedTimer {
public:
    Ref<Label> counterText;
    Ref<SceneObject> TimeIcon;
    /// Whether the limit applies.
    bool isActive = false;

    std::string CountdownTimesSaveName() const override;
    int SecondsToAddToTimerOnReset() const override;

    bool IsFreeTireAvailable() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void RefreshLabel();

    bool flag = false;
};

}  // namespace polvera
