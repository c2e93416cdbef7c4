#pragma once

#include <map>
#include <string>

#include "game/foundation/tools.h"
#include "game/garage/tune.h"

namespace polvera {

struct ObjectTemplate;

struct CarPrice {
    CurrencyInGame currency = CurrencyInGame::Money;
    int price = 0;

    /// What the player pays.
    int Price() const;
};

struct CarProperties {
    CarClass carClass = CarClass::E;
    /// The name.
    std::string car;
    /// Any one of these buys it.
    std::vector<CarPrice> carPrice;
    IDAndStatusJson jsonProperties;
};

/// A car of the game, and its experience, which lives in the progress.
class Car_SO {
public:
    /// Its place in Database::allCars.
    int carIndex = 0;
    CarProperties carProperties;
    std::map<Mods, std::shared_ptr<const Mod_List_SO>> specificModificationLists;
    std::map<TuneType, Tune_BASE_SO> tuneLists;
    ExperienceTable carXPAndLevelDict;

    /// Later cars need more experience for each level.
    void SetCar_SO(int index);

    int Id() const { return carProperties.jsonProperties.id; }
    const std::string& GetCarName() const;
    std::shared_ptr<const ObjectTemplate> GetCarPrefab() const;
    const std::vector<std::shared_ptr<Modification>>& GetModificationListForSelectedMod(Mods kind) const {
        return specificModificationLists.at(kind)->list;
    }

    int CurrentTotalCarXP() const;
    /// Stops short of the top level, and unlocks the tunes that the level allows. Does not save.
    void SetCurrentTotalCarXP(int xp) const;
    int GetCarLevel() const { return carXPAndLevelDict.at(GetFloorXPofCurrentLevel()); }
    int GetFloorXPofCurrentLevel() const {
        return Tools::GetFloorXPofCurrentXP(CurrentTotalCarXP(), carXPAndLevelDict);
    }
    int GetCeilXPofCurrentXP() const { return Tools::GetCeilXPofCurrentXP(CurrentTotalCarXP(), carXPAndLevelDict); }
    int XpToShowInCurrentLevel() const { return CurrentTotalCarXP() - GetFloorXPofCurrentLevel(); }
    int CeilXPToShowInCurrentLevel() const { return GetCeilXPofCurrentXP() - GetFloorXPofCurrentLevel(); }

    /// That of the garage's current car.
    static TuneType GetSelectedTune();
    void ApplySelectedTune(VehicleSettings& vehicleController) const;
    void ApplySelectedTune_SuspensionHeight(ModPartsOnCar* modPartsOnCar) const;
};

}  // namespace polvera
