#include "game/garage/modification.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/table_checks.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/garage/mod_parts_on_car.h"

namespace polvera {
namespace {

ModJson& SavedMods(Mods mod) {
    return GameProgress::Instance->allData.cars.at(GameManager::Instance->currentCarIndex).mods.at(mod);
}

}  // namespace

Modification::Modification(Mods mod, const DataNode& row)
    : mod(mod),
      idAndSatatus{row["id"].As<int>(), LockStatus::Unlocked},
      price(row.Has("price") ? ReadPrice(row["price"]) : 0) {}

int Modification::Price() const {
    return int(float(price) * GameConstants::Instance->modCardPriceMultiplier);
}

int Modification::CurrentModIndex() const {
    return GameProgress::GetModIndex(GameManager::Instance->currentCarIndex, mod, Id());
}

void Modification::SaveAsSelected() const {
    SavedMods(mod).selectedModId = Id();
}

LockStatus& Modification::SavedStatus() const {
    return SavedMods(mod).idAndStatusList.at(CurrentModIndex()).status;
}

Mod_Suspension_SO::Mod_Suspension_SO(const DataNode& row)
    : Modification(Mods::Suspension, row), frontHeight(row["front"].As<float>()), rearHeight(row["rear"].As<float>()) {}

void Mod_Suspension_SO::ApplySuspensionHeight(ModPartsOnCar* modPartsOnCar) const {
    SceneObject& car = (modPartsOnCar ? *modPartsOnCar : *GameManager::Instance->modPartsOnCar).object;
    const std::vector<Wheel>& wheels = car.Get<VehicleController>().wheels;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i].wheelCollider->suspensionDistance = i < 2 ? frontHeight : rearHeight;
}

Mod_List_SO Mod_List_SO::Read(Mods mod, const DataNode& table) {
    Mod_List_SO modifications;
    UniqueIds ids;
    for (const DataNode& row : table["items"].Items()) {
        ids.Read(row);
        const auto modification = mod == Mods::Suspension ? std::make_shared<Mod_Suspension_SO>(row)
                                                          : std::make_shared<Modification>(mod, row);
        modification->currency = ReadCurrency(table["currency"]);
        modifications.list.push_back(modification);
    }
    if (modifications.list.empty()) table["items"].Fail("needs the modification that a car comes with");
    modifications.list.front()->idAndSatatus.status = LockStatus::Purchased;
    return modifications;
}

void Mod_List_SO::SetIds() const {
    for (const auto& modification : list) Log::Info("{}", modification->Id());
}

}  // namespace polvera
