#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "platform/date_time.h"

namespace polvera {

/// Shows a countdown without owning it. Time is the trusted clock's, so setting the device's clock wins nothing.
class UnbiasedTimerGetter : public Component {
public:
    DateTime unbiasedTimerEndTimestamp;
    /// As of the last CountdownTimerFormatted.
    bool isTimerZero = false;
    /// May be empty.
    Ref<SceneObject> badge;

    /// Negative once the end has passed.
    TimeSpan UnbiasedRemaining() const;
    /// "26:05:09", or "END".
    std::string CountdownTimerFormatted();
    void EnableBadge(bool value);

    /// From the device store. A stopped countdown, and anything that is not a number, counts as absent.
    static DateTime ReadTimestamp(std::string_view key, DateTime defaultValue);

protected:
    void OnEnable() override { EnableBadge(false); }
};

/// A countdown that goes on while the game is closed: its end is kept in the device store.
class UnbiasedTimer : public UnbiasedTimerGetter {
public:
    /// Without a stored end, the countdown starts already run out.
    bool instantFirstReward = false;

    /// Its key in the device store.
    virtual std::string CountdownTimesSaveName() const = 0;
    virtual int SecondsToAddToTimerOnReset() const = 0;

    // Each stores the new end.
    void ResetTimer();
    void ResetTimerUntilTheEndOfTheDay();
    void StopTimer();

    /// 23:59:59.999 of that date.
    static DateTime EndOfDay(DateTime date);
    static DateTime StartOfDayTheNextDay(DateTime date);
    /// Does nothing for an empty key.
    static void WriteTimestamp(std::string_view key, DateTime time);

protected:
    void OnCreate() override;
    void OnDisable() override { StoreEnd(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { StoreEnd(); }

private:
    DateTime OnePeriodFromNow() const;
    void SetEnd(DateTime end);
    void StoreEnd() const { WriteTimestamp(CountdownTimesSaveName(), unbiasedTimerEndTimestamp); }
};

}  // namespace polvera
