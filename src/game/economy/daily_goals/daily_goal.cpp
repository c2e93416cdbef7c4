/*
 * Reads daily goals from data rows and builds their text in the player's language. A row's kind
 * selects one of the records in DailyGoal_SO: FromData fills that record and GetDailyGoal later
 * returns it, so the two switches must pair kinds and records alike. The displayed text is the
 * kind's sentence with the record's own name put in for its placeholder.
 */
#include "game/economy/daily_goals/daily_goal.h"

#include <map>

#include "engine/core/data_node.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

/// The text of the value's key, or nothing for a value without one.
template <typename T>
std::string NameOf(const std::map<T, const char*>& keys, T value) {
    // The maps hold text keys rather than texts, and the lookup in the language tables happens at
    // each call.
    const auto key = keys.find(value);
    return key == keys.end() ? std::string() : Localized(key->second);
}

// The value is passed separately because the base class has no field for it. It must be a field of
// the same goal, and its type decides which enum the row's text is read as.
template <typename T>
void ReadGoal(const DataNode& row, DailyGoalBase& goal, T& value) {
    value = row["value"].As<T>();
    goal.count = row["count"].As<int>();
    if (goal.count < 1) row["count"].Fail("must be 1 or more");
    goal.dailyReward.ReadPrize(row["reward"]);
    goal.dailyReward.currencySource = CurrencySource::Daily_Goal;
}

}  // namespace

std::string TuningGoal::GetDailyGoalCustomName() const {
    using enum TuneType;
    return NameOf<TuneType>({{Stock, "STOCK"}, {Control, "CONTROL_TUNE"}, {Race, "RACE_TUNE"}, {Pro_Drift, "PRO"}},
                            tuneType);
}

std::string RaceTypeGoal::GetDailyGoalCustomName() const {
    using enum RaceType;
    return NameOf<RaceType>(
        {{CLASSIC, "CLASSIC"}, {SLALOM, "SLALOM"}, {CONE, "CONE_SMASH"}, {PERFECT_DRIFT, "PERFECT_DRIFT"}}, raceType);
}

// This goal and RaceTypeGoal both hold a RaceType, so CheckForRequirement alone cannot tell a
// multiplayer race from another; the goal's kind must be compared too. Fewer types have a name
// here: PERFECT_DRIFT gives an empty string, though RaceTypeGoal names it.
std::string MultiPlayerGoal::GetDailyGoalCustomName() const {
    using enum RaceType;
    return NameOf<RaceType>({{CLASSIC, "CLASSIC"}, {RACE, "RACE"}}, raceType);
}

// A modification kind that is not listed gives an empty name.
std::string ModificationGoal::GetDailyGoalCustomName() const {
    using enum Mods;
    return NameOf<Mods>({{Color, "PAINT"},
                         {Rim, "RIM"},
                         {Side_Decal, "DECAL"},
                         {Caliper_Color, "CALIPER"},
                         {Glass_Color, "WINDOW_TINT"},
                         {Camber, "CAMBER"},
                         {Spoiler, "SPOILER"}},
                        modType);
}

std::string CrateGoal::GetDailyGoalCustomName() const {
    return NameOf<CrateType>({{CrateType::Pro, "PRO_CRATE"}, {CrateType::Amateur, "AMATEUR_CRATE"}}, crateType);
}

std::string SwitchCarGoal::GetDailyGoalCustomName() const {
    using enum CarClass;
    // The class letter is appended untranslated, with its leading space: class C becomes the
    // localized CAR_CLASS text followed by " C".
    const std::map<CarClass, const char*> suffixes{{E, " E"}, {D, " D"}, {C, " C"}, {B, " B"}, {A, " A"}};
    const auto suffix = suffixes.find(carClass);
    return suffix == suffixes.end() ? std::string() : Localized("CAR_CLASS") + suffix->second;
}

const DailyGoalBase& DailyGoal_SO::GetDailyGoal() const {
    // Without a default case, compilers can warn when a new kind is not handled. The return after
    // the switch serves only values outside the enum.
    switch (dailyGoalTypes) {
        case DailyGoalType::Tune: return tuningGoal;
        case DailyGoalType::RaceType: return raceTypeGoal;
        case DailyGoalType::Multiplayer: return multiPlayerGoal;
        case DailyGoalType::Modification: return modificationGoal;
        case DailyGoalType::Crate: return crateGoal;
        case DailyGoalType::SwitchCar: return switchCarGoal;
    }
    return tuningGoal;
}

DailyGoalBase& DailyGoal_SO::GetDailyGoal() {
    // as_const picks the const overload; without it this method would call itself forever. The
    // cast merely takes off the const added here, since the object is not const in this overload.
    return const_cast<DailyGoalBase&>(std::as_const(*this).GetDailyGoal());
}

std::string DailyGoal_SO::GetLocalizedName() const {
    switch (dailyGoalTypes) {
        case DailyGoalType::Tune: return Localized("DO_SELECT_TUNE");
        case DailyGoalType::RaceType: return Localized("DO_PLAY_RACETYPE");
        case DailyGoalType::Multiplayer: return Localized("DO_PLAY_MULTIPLAYER");
        case DailyGoalType::Modification: return Localized("DO_SELECT_MODIFICATION");
        case DailyGoalType::Crate: return Localized("DO_OPEN_CRATE");
        case DailyGoalType::SwitchCar: return Localized("DO_CAR_CLASS");
    }
    return {};
}

std::string DailyGoal_SO::GetLocalizedNameWithCostumNameApplied() const {
    // An empty custom name still replaces the placeholder, leaving an empty pair of bold tags.
    return Strings::ReplaceAll(GetLocalizedName(), "XX", "<b>" + GetDailyGoal().GetDailyGoalCustomName() + "</b>");
}

DailyGoal_SO DailyGoal_SO::FromData(const DataNode& row) {
    row.AllowOnly({"kind", "value", "count", "reward"});
    DailyGoal_SO goal{.dailyGoalTypes = row["kind"].As<DailyGoalType>()};
    // Only the record of the row's kind is filled. A Tune row with value Control and count 2 sets
    // tuningGoal, while the other records keep their defaults and a count of 0, so readers should
    // go through GetDailyGoal.
    switch (goal.dailyGoalTypes) {
        case DailyGoalType::Tune: ReadGoal(row, goal.tuningGoal, goal.tuningGoal.tuneType); break;
        case DailyGoalType::RaceType: ReadGoal(row, goal.raceTypeGoal, goal.raceTypeGoal.raceType); break;
        case DailyGoalType::Multiplayer: ReadGoal(row, goal.multiPlayerGoal, goal.multiPlayerGoal.raceType); break;
        case DailyGoalType::Modification: ReadGoal(row, goal.modificationGoal, goal.modificationGoal.modType); break;
        case DailyGoalType::Crate: ReadGoal(row, goal.crateGoal, goal.crateGoal.crateType); break;
        case DailyGoalType::SwitchCar: ReadGoal(row, goal.switchCarGoal, goal.switchCarGoal.carClass); break;
    }
    return goal;
}

}  // namespace polvera
