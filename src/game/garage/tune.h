#pragma once

#include <map>
#include <string>

#include "game/garage/modification.h"
#include "game/garage/tune_property.h"

namespace polvera {

enum class Specs { Drift, Top_Speed, Acceleration, Handling };

/// What the sliders of a car's specs show, 0..1.
using CarSpecs = std::map<Specs, float>;

/// One way for a car to handle. Its status and selection are those of the garage's current car, and the caller saves.
class Tune_BASE_SO {
public:
    explicit Tune_BASE_SO(TuneType tuneType) : tuneType(tuneType) {}

    /// A tune is a base with changes: each layer adds to those before it. `suspensions` is the car's own list.
    void AddLayer(const DataNode& layer, const Mod_List_SO& suspensions);

    TuneType tuneType;
    int priceToBuy = 0;
    CurrencyInGame currencyToBuy = CurrencyInGame::Money;
    /// The record of a new save.
    TuneJson tuneJson;
    std::shared_ptr<const Mod_Suspension_SO> suspension;
    /// Of two that write the same setting the later wins.
    std::vector<std::shared_ptr<TuneProperty_BASE>> tunePropertyList;
    CarSpecs carSpecs;

    int GetNeededLevelForTuneType() const { return int(tuneType) + 1; }
    LockStatus Status() const;
    void SetStatus(LockStatus status) const;
    bool IsThisTuneSelectedOne() const;
    void SaveAsSelected() const;
    std::string GetLocalizedName() const;

    void ApplyTune(VehicleSettings& vehicleController) const;
    void ApplySuspensionHeight(ModPartsOnCar* modPartsOnCar) const { suspension->ApplySuspensionHeight(modPartsOnCar); }
};

}  // namespace polvera
