#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/car/rendering/special_day_fog.h"
#include "game/foundation/enums.h"

namespace polvera {

/// What remote configuration says of one special day.
struct Config_Special_Day {
    bool isActive = false;
    bool isEligible = false;
    int year = 0;
};

/// Knows which special day, if any, the game is dressed for.
class LiveOpsManager : public Singleton<LiveOpsManager> {
public:
    SpecialDayFog_SO specialDayFogValues;
    std::vector<SpecialDays> eligibleSpecialDays;

    SpecialDays CurrentSpecialDay() const { return currentSpecialDay; }
    /// Of the configuration that was applied last; -1 before any.
    int ActiveYear() const { return activeYear; }
    /// Ignores a name that is not exactly that of a special day.
    void SetSpecialDayStatus(const Config_Special_Day& config, std::string_view eventName);

    /// Neither EveryDay nor NoDay.
    bool IsThereAnyActiveSpecialDay() const { return int(currentSpecialDay) > int(SpecialDays::NoDay); }
    /// A day's decorations are a scene with the day's name.
    bool DoesSceneExistForSpecialDay() const;
    void ApplySpecialDayFogValues() const;

private:
    void OnCreate() override;

    SpecialDays currentSpecialDay = SpecialDays::EveryDay;
    int activeYear = -1;
};

}  // namespace polvera
