#pragma once

#include <memory>
#include <vector>

#include "game/foundation/data/save_records.h"

namespace polvera {

class DataNode;
class ModPartsOnCar;

/// Something that the garage sells for a car. What it reads and writes of the progress is the garage's current car's,
/// and the caller saves.
class Modification {
public:
    Modification(Mods mod, const DataNode& row);
    virtual ~Modification() = default;

    const Mods mod;
    /// The id is unique within a car's list of this kind; the status is that of a new save.
    IDAndStatusJson idAndSatatus;
    CurrencyInGame currency = CurrencyInGame::NA;

    int Id() const { return idAndSatatus.id; }
    int Price() const;
    int CurrentModIndex() const;
    LockStatus GetLockStatus() const { return SavedStatus(); }
    void SaveAsSelected() const;
    void SaveAsPurchased() const { SavedStatus() = LockStatus::Purchased; }
    void SaveAsUnlocked() const { SavedStatus() = LockStatus::Unlocked; }

private:
    LockStatus& SavedStatus() const;

    int price = 0;
};

class Mod_Suspension_SO : public Modification {
public:
    explicit Mod_Suspension_SO(const DataNode& row);

    /// The wheels' travel, m.
    float frontHeight, rearHeight;

    /// Null means the car that was loaded last.
    void ApplySuspensionHeight(ModPartsOnCar* modPartsOnCar) const;
};

/// The modifications of one kind, in the order the garage shows them. Cars may share a list.
struct Mod_List_SO {
    static Mod_List_SO Read(Mods mod, const DataNode& table);

    std::vector<std::shared_ptr<Modification>> list;

    /// Writes the ids to the log.
    void SetIds() const;
};

}  // namespace polvera
