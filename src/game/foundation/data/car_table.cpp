/*
 * Works out a car's price, experience levels and tune from its table row and the player's
 * progress. SetCar_SO must run first, as it sets the index into the saved cars and fills the level
 * table that the experience methods read.
 */
#include "game/foundation/data/car_table.h"

#include "engine/core/resources.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"

namespace polvera {

int CarPrice::Price() const {
    // The fraction is dropped: 999 at a multiplier of 0.5 costs 499.
    return int(float(price) * GameConstants::Instance->carPriceMultiplier);
}

void Car_SO::SetCar_SO(int index) {
    carIndex = index;
    // Index 5 gives 1500 per level, so levels 1, 2 and 3 start at 0, 1500 and 3000 experience.
    const float xpPerLevel = (float(index) * 0.1f + 1) * 1000;
    carXPAndLevelDict.clear();
    for (int level = 1; level <= GameConstants::MaxCarLevel; ++level)
        carXPAndLevelDict[int(xpPerLevel * float(level - 1))] = level;
}

const std::string& Car_SO::GetCarName() const {
    // Throws for a car whose id is not in the name table.
    return Database::Instance->CarIdAndName().at(Id());
}

std::shared_ptr<const ObjectTemplate> Car_SO::GetCarPrefab() const {
    return Resources::Load<ObjectTemplate>("Cars/" + GetCarName());
}

int Car_SO::CurrentTotalCarXP() const {
    // An edition that moves a car forward in the list lowers its limit below what the save may hold.
    return std::min(GameProgress::Instance->allData.cars.at(carIndex).xpEarnedWithThisCar,
                    Tools::GetMaxCarXP(carXPAndLevelDict));
}

void Car_SO::SetCurrentTotalCarXP(int xp) const {
    // Stored before the loop, because GetCarLevel reads the experience back from the progress.
    // Negative input becomes 0.
    GameProgress::Instance->allData.cars.at(carIndex).xpEarnedWithThisCar =
        std::clamp(xp, 0, Tools::GetMaxCarXP(carXPAndLevelDict));
    for (const auto& [type, tune] : tuneLists) {
        // Tunes past Locked are left alone, so one already seen isn't marked as new again.
        if (tune.Status() == LockStatus::Locked && GetCarLevel() >= tune.GetNeededLevelForTuneType()) {
            tune.SetStatus(LockStatus::UnlockedAndNotSeen);
        }
    }
}

TuneType Car_SO::GetSelectedTune() {
    return GameProgress::Instance->allData.cars.at(GameManager::Instance->currentCarIndex).selectedTune;
}

void Car_SO::ApplySelectedTune(VehicleSettings& vehicleController) const {
    // The tune type is that of the garage's current car, whichever car this is called on.
    tuneLists.at(GetSelectedTune()).ApplyTune(vehicleController);
}

void Car_SO::ApplySelectedTune_SuspensionHeight(ModPartsOnCar* modPartsOnCar) const {
    tuneLists.at(GetSelectedTune()).ApplySuspensionHeight(modPartsOnCar);
}

}  // namespace polvera
