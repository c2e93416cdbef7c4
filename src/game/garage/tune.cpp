/*
 * Builds a tune from layers of table data and later writes its properties into a vehicle's
 * settings. AddLayer only gathers; ApplyTune acts. Status and selection are not kept in the tune
 * but looked up in the current car's save record on each call, so changing the current car changes
 * the answers.
 */
#include "game/garage/tune.h"

#include "engine/core/data_node.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/table_checks.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"

namespace polvera {
namespace {

CarJson& CurrentCar() {
    return GameProgress::Instance->allData.cars.at(GameManager::Instance->currentCarIndex);
}

std::shared_ptr<const Mod_Suspension_SO> SuspensionWithId(const DataNode& id, const Mod_List_SO& suspensions) {
    const auto found = std::ranges::find(suspensions.list, id.As<int>(), &Modification::Id);
    if (found == suspensions.list.end()) id.Fail("the car has no such suspension");
    return std::dynamic_pointer_cast<const Mod_Suspension_SO>(*found);
}

}  // namespace

void Tune_BASE_SO::AddLayer(const DataNode& layer, const Mod_List_SO& suspensions) {
    for (const auto& [name, node] : layer.Members()) {
        if (name == "price") {
            priceToBuy = ReadPrice(node);
        } else if (name == "currency") {
            currencyToBuy = ReadCurrency(node);
        } else if (name == "suspension") {
            suspension = SuspensionWithId(node, suspensions);
        } else if (name == "specs") {
            // Figures are merged one by one: a base with Drift 0.5 and Handling 0.4 under a layer
            // with Drift 0.7 ends as Drift 0.7 and Handling 0.4.
            for (const auto& [spec, figure] : node.As<CarSpecs>()) carSpecs[spec] = figure;
        } else if (auto property = TuneProperty_BASE::Read(name, node)) {
            // Appended even when an earlier layer has the same setting; ApplyTune runs through the
            // list in order, so the last write stands.
            tunePropertyList.push_back(std::move(property));
        } else {
            node.Fail("unknown member");
        }
    }
}

LockStatus Tune_BASE_SO::Status() const {
    return CurrentCar().tunes.at(tuneType).status;
}

void Tune_BASE_SO::SetStatus(LockStatus status) const {
    CurrentCar().tunes.at(tuneType).status = status;
}

bool Tune_BASE_SO::IsThisTuneSelectedOne() const {
    return CurrentCar().selectedTune == tuneType;
}

void Tune_BASE_SO::SaveAsSelected() const {
    CurrentCar().selectedTune = tuneType;
}

std::string Tune_BASE_SO::GetLocalizedName() const {
    static constexpr std::array kKeys{"STOCK", "CONTROL_TUNE", "RACE_TUNE", "PRO"};
    // Indexed by the number of the tune type, so the keys must keep the order of TuneType; at
    // throws for a number of 4 or more.
    return Localized(kKeys.at(std::size_t(tuneType)));
}

void Tune_BASE_SO::ApplyTune(VehicleSettings& vehicleController) const {
    for (const auto& property : tunePropertyList) {
        if (property->overrideDefault) property->ChangeOriginalValue(vehicleController);
    }
}

}  // namespace polvera
