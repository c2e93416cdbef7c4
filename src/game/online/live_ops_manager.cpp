/*
 * Reads the special-day records for the current date at start-up and keeps the outcome for the
 * scenes that ask later.
 */
#include "game/online/live_ops_manager.h"

#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "game/online/special_day_calendar.h"
#include "platform/clocks.h"

namespace polvera {

void LiveOpsManager::OnCreate() {
    if (!KeepAsInstance()) return;
    for (const auto& [name, record] : SpecialDayCalendar::Load().RecordsOn(Clocks::TrustedNow())) {
        SetSpecialDayStatus(record, name);
    }
}

void LiveOpsManager::SetSpecialDayStatus(const Config_Special_Day& config, std::string_view eventName) {
    const std::optional<SpecialDays> day = ParseEnum<SpecialDays>(eventName);
    // An ineligible day changes nothing, even when its record says it is active.
    if (!day || !config.isEligible) return;
    activeYear = config.year;
    // With several active days, the last record applied wins; an eligible but inactive day only
    // joins the list.
    if (config.isActive) currentSpecialDay = *day;
    eligibleSpecialDays.push_back(*day);
}

bool LiveOpsManager::DoesSceneExistForSpecialDay() const {
    return Scenes::CanLoad(EnumName(currentSpecialDay));
}

void LiveOpsManager::ApplySpecialDayFogValues() const {
    if (specialDayFogValues.useThisFog) specialDayFogValues.Apply();
}

}  // namespace polvera
