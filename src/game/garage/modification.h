#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/foundation/data/save_records.h"

namespace polvera {

class DataNode;
class Material;
class Mesh;
class ModPartsOnCar;

class I_BaseModProperties {
public:
    virtual ~I_BaseModProperties() = default;
    /// In cards of the modification's currency.
    virtual int Price() const = 0;
    virtual const IDAndStatusJson& IDAndSatatus() const = 0;
};

class I_Modification {
public:
    virtual ~I_Modification() = default;
    virtual void SaveAsSelected() const = 0;
    virtual void SaveAsPurchased() const = 0;
    virtual void SaveAsUnlocked() const = 0;
    /// Fits it on the car that owns the parts, at once and for good.
    virtual void ApplyMod(ModPartsOnCar& modPartsOnCar) const = 0;
};

/// The colour that the garage's swatch shows. Fitting copies a material and never reads it.
class I_Mod_Color {
public:
    virtual ~I_Mod_Color() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class I_Mod_Angle {
public:
    virtual ~I_Mod_Angle() = default;
    /// Degrees: front, rear.
    virtual std::span<const float> Angles() const = 0;
};

class I_Mod_Height {
public:
    virtual ~I_Mod_Height() = default;
    /// The wheels' travel, m.
    virtual float FrontHeight() const = 0;
    virtual float RearHeight() const = 0;
};

/// Marks the decal kind.
class I_Mod_Decal {};

/// Something that the garage sells for a car. What it reads and writes of the progress is the garage's current car's,
/// and the caller saves.
class Modification : public I_BaseModProperties, public I_Modification {
public:
    Modification(Mods mod, const DataNode& row);

    const Mods mod;
    /// The id is unique within a car's list of this kind and names its resources; the status is that of a new save.
    IDAndStatusJson idAndSatatus;
    CurrencyInGame currency = CurrencyInGame::NA;
    /// Only in the data.
    SpecialDays showOnlyInSpecialDay = SpecialDays::EveryDay;

    int Id() const { return idAndSatatus.id; }
    int Price() const override;
    const IDAndStatusJson& IDAndSatatus() const override { return idAndSatatus; }
    int CurrentModIndex() const;
    LockStatus GetLockStatus() const { return SavedStatus(); }
    bool ShowInList() const { return true; }
    void SaveAsSelected() const override;
    void SaveAsPurchased() const override { SavedStatus() = LockStatus::Purchased; }
    void SaveAsUnlocked() const override { SavedStatus() = LockStatus::Unlocked; }

private:
    LockStatus& SavedStatus() const;

    int price = 0;
};

// The kinds. Each fits nothing until a table says how.

class ColorModification : public Modification, public I_Mod_Color {
public:
    explicit ColorModification(const DataNode& row) : Modification(Mods::Color, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class RimModification : public Modification {
public:
    explicit RimModification(const DataNode& row) : Modification(Mods::Rim, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class SideDecalModification : public Modification, public I_Mod_Decal {
public:
    explicit SideDecalModification(const DataNode& row) : Modification(Mods::Side_Decal, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class CaliperColorModification : public Modification, public I_Mod_Color {
public:
    explicit CaliperColorModification(const DataNode& row) : Modification(Mods::Caliper_Color, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class GlassColorModification : public Modification, public I_Mod_Color {
public:
    explicit GlassColorModification(const DataNode& row) : Modification(Mods::Glass_Color, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class CamberModification : public Modification, public I_Mod_Angle {
public:
    explicit CamberModification(const DataNode& row) : Modification(Mods::Camber, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class SuspensionModification : public Modification, public I_Mod_Height {
public:
    explicit SuspensionModification(const DataNode& row) : Modification(Mods::Suspension, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

class SpoilerModification : public Modification {
public:
    explicit SpoilerModification(const DataNode& row) : Modification(Mods::Spoiler, row) {}
    void ApplyMod(ModPartsOnCar&) const override {}
};

// The tables. A colour kind's row has "color"; a camber's "angle" in degrees (negative leans the tops in) and, when
// the rear differs, "rear"; a suspension's "front" and "rear" travel in metres.

/// Its colour can be a template's, so that one shows every kind.
template <typename Kind>
class ColoredMod_SO : public Kind {
public:
    explicit ColoredMod_SO(const DataNode& row);
    Color _color;
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
};

class Mod_Color_SO : public ColoredMod_SO<ColorModification> {
public:
    using ColoredMod_SO::ColoredMod_SO;
    /// Takes the paint's colour, texture and finish, and leaves the livery.
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_Caliper_Color_SO : public ColoredMod_SO<CaliperColorModification> {
public:
    using ColoredMod_SO::ColoredMod_SO;
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_Glass_Color_SO : public ColoredMod_SO<GlassColorModification> {
public:
    using ColoredMod_SO::ColoredMod_SO;
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_Rim_SO : public RimModification {
public:
    using RimModification::RimModification;
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_SideDecal_SO : public SideDecalModification {
public:
    using SideDecalModification::SideDecalModification;
    /// Takes the livery's three decals and leaves the paint.
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_Spoiler_SO : public SpoilerModification {
public:
    using SpoilerModification::SpoilerModification;
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_Camber_SO : public CamberModification {
public:
    explicit Mod_Camber_SO(const DataNode& row);
    std::vector<float> _angles;
    std::span<const float> Angles() const override { return _angles; }
    /// Only on the player's car or the rival's.
    void ApplyMod(ModPartsOnCar& modPartsOnCar) const override;
};

class Mod_Suspension_SO : public SuspensionModification {
public:
    explicit Mod_Suspension_SO(const DataNode& row);
    float _frontHeight, _rearHeight;
    float FrontHeight() const override { return _frontHeight; }
    float RearHeight() const override { return _rearHeight; }
    // Fitting changes nothing: the selected tune's suspension sets the ride.

    /// Null means the car that was loaded last.
    void ApplySuspensionHeight(ModPartsOnCar* modPartsOnCar) const;
};

/// The modifications of one kind, in the order the garage shows them. Cars may share a list. A list's "then" names
/// another of "tables/modifications.json" whose items, all but the first, follow its own: so a car comes in its own
/// paint and offers everyone's.
struct Mod_List_SO {
    static Mod_List_SO Read(Mods mod, const DataNode& table);

    std::vector<std::shared_ptr<Modification>> list;

    /// Writes the ids to the log.
    void SetIds() const;
};

/// What a rim's resource holds for one level of detail: the wheel's mesh and its materials.
struct ModModel {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
};

/// The resource paths that fitting reads: "Mods/Paint_Color/PaintColor_07", "Mods/Rims/Rim_07_LOD_1",
/// "Mods/Decals/03/05" (car 3, livery 5) and so on.
std::string ModResourcePath(Mods mod, int id, int carId = 0, int level = 0);

}  // namespace polvera
