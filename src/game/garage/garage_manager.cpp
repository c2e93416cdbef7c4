/*
 * Looks up the special day in force in the path table and, if it has an entry, loads that template
 * and places a copy.
 */
#include "game/garage/garage_manager.h"

#include "engine/core/resources.h"
#include "game/online/live_ops_manager.h"

namespace polvera {

void GarageManager::LoadSpecialDayObjectsInGarage() const {
    const auto entry = specialDaysResourceAdressesMainMenu.find(LiveOpsManager::Instance->CurrentSpecialDay());
    if (entry == specialDaysResourceAdressesMainMenu.end()) return;
    Instantiate(*Resources::Load<const ObjectTemplate>(entry->second));
}

}  // namespace polvera
