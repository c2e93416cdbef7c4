#pragma once

#include <memory>
#include <string>
#include <variant>

#include "game/economy/rewards/reward.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/enums.h"

namespace polvera {

class DataNode;

enum class DailyGoalType { Tune, RaceType, Multiplayer, Modification, Crate, SwitchCar };

/// What a player did, as the game reports it to the daily goals: a tune or race type raced, a modification kind
/// bought, a crate opened, a car class raced.
using DailyGoalValue = std::variant<TuneType, RaceType, Mods, CrateType, CarClass>;

/// One goal: do something `count` times for a small reward.
class DailyGoalBase {
public:
    virtual ~DailyGoalBase() = default;

    int count = 0;
    DailyReward dailyReward;

    /// Whether the reported value is this goal's: of its type and equal to it.
    virtual bool CheckForRequirement(const DailyGoalValue& requirement) const = 0;
    /// What the goal names, such as "Control tune", in the player's language; empty when it names nothing known.
    virtual std::string GetDailyGoalCustomName() const = 0;
};

/// Whether a reported value is `wanted`: of its type and equal to it.
template <typename T>
bool IsRequirement(const DailyGoalValue& requirement, T wanted) {
    const T* reported = std::get_if<T>(&requirement);
    return reported && *reported == wanted;
}

class TuningGoal : public DailyGoalBase {
public:
    TuneType tuneType = TuneType::Stock;

    bool CheckForRequirement(const DailyGoalValue& requirement) const override {
        return IsRequirement(requirement, tuneType);
    }
    std::string GetDailyGoalCustomName() const override;
};

class RaceTypeGoal : public DailyGoalBase {
public:
    RaceType raceType = RaceType::CLASSIC;

    bool CheckForRequirement(const DailyGoalValue& requirement) const override {
        return IsRequirement(requirement, raceType);
    }
    std::string GetDailyGoalCustomName() const override;
};

class MultiPlayerGoal : public DailyGoalBase {
public:
    RaceType raceType = RaceType::CLASSIC;

    bool CheckForRequirement(const DailyGoalValue& requirement) const override {
        return IsRequirement(requirement, raceType);
    }
    std::string GetDailyGoalCustomName() const override;
};

class ModificationGoal : public DailyGoalBase {
public:
    Mods modType = Mods::Color;

    bool CheckForRequirement(const DailyGoalValue& requirement) const override {
        return IsRequirement(requirement, modType);
    }
    std::string GetDailyGoalCustomName() const override;
};

class CrateGoal : public DailyGoalBase {
public:
    CrateType crateType = CrateType::Amateur;

    bool CheckForRequirement(const DailyGoalValue& requirement) const override {
        return IsRequirement(requirement, crateType);
    }
    std::string GetDailyGoalCustomName() const override;
};

class SwitchCarGoal : public DailyGoalBase {
public:
    CarClass carClass = CarClass::E;

    bool CheckForRequirement(const DailyGoalValue& requirement) const override {
        return IsRequirement(requirement, carClass);
    }
    std::string GetDailyGoalCustomName() const override;
};

/// One goal of a day's list, as authored: its kind and the record of that kind.
struct DailyGoal_SO {
    DailyGoalType dailyGoalTypes = DailyGoalType::Tune;
    TuningGoal tuningGoal;
    ModificationGoal modificationGoal;
    RaceTypeGoal raceTypeGoal;
    CrateGoal crateGoal;
    MultiPlayerGoal multiPlayerGoal;
    SwitchCarGoal switchCarGoal;

    /// The record of the goal's kind.
    const DailyGoalBase& GetDailyGoal() const;
    DailyGoalBase& GetDailyGoal();
    /// "Race with the XX", in the player's language.
    std::string GetLocalizedName() const;
    /// The same with the goal's own name in bold in place of "XX".
    std::string GetLocalizedNameWithCostumNameApplied() const;

    /// From {"kind": "Tune", "value": "Control", "count": 2, "reward": {"Money": 1500}}.
    static DailyGoal_SO FromData(const DataNode& row);
};

}  // namespace polvera
