#pragma once

#include "engine/ui/label.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {

/// The menu's tyre counter, which counts up to the stock ("7/10"), and the countdown that brings a tyre back every
/// `tireResetTime` seconds up to the free cap. Time away is caught up with when the menu opens.
class TireHealth : public UnbiasedTimer {
public:
    Ref<Label> tireHealthText;
    /// Takes the place of the number once the player has the mechanic.
    Ref<SceneObject> glareMask;

    std::string CountdownTimesSaveName() const override;
    int SecondsToAddToTimerOnReset() const override;

    void UpdateTireSliders();
    /// The tyres that time away has brought back: one for each whole period since the countdown ended, up to the
    /// free cap. The countdown stays ended, so the first refill step adds one more.
    void CalculateHowManyTiresToAddWhileAway();
    /// One refill step: a tyre, and a new countdown, once the countdown has ended.
    void CheckIfTireTimeIsUp();
    bool IsTiresFullHealth() const { return isTiresFullHealth; }

    /// "7/10", on the label.
    void SetTireAmountText(int count) { tireHealthText->text = TireAmountText(count); }
    static std::string TireAmountText(int count);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnTireSpend(RaceType) { ResetTimer(); }
    Routine Refill();
    Routine CountUpTo(int stock);

    /// The count shown so far: it only grows during a visit.
    int counter = 0;
    bool isTiresFullHealth = false;
    TaskHandle countUp;
};

/// Shows the refill countdown without owning it: "0:06:59", or "00:00:00" once it has ended.
class TireTimer : public UnbiasedTimerGetter {
public:
    Ref<Label> counterText;

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace polvera
