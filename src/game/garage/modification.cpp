/*
 * Builds an object for each row of the garage's modification tables and fits it on a car.
 * Mod_List_SO::Read makes the objects through MakeModification, which picks the class by kind;
 * ApplyMod then copies loaded resources into the car's materials, wheels or spoiler mount, or sets
 * camber angles on the wheels. What the player owns and has selected lives in GameProgress, under
 * GameManager's current car, which need not be the car being fitted.
 */
#include "game/garage/modification.h"

#include <fmt/format.h>

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/table_checks.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/online/realtime/multiplayer_wheel_rotation.h"

namespace polvera {
namespace {

// The reference points into the live progress, so assigning through it changes the data in memory
// and writes nothing out. A car index or kind that the progress lacks makes at() throw.
ModJson& SavedMods(Mods mod) {
    return GameProgress::Instance->allData.cars.at(GameManager::Instance->currentCarIndex).mods.at(mod);
}

constexpr const char* kDecalSlots[] = {"_DecalRight", "_DecalLeft", "_DecalFront"};

/// What a fitting needs and the car lacks stops it: the car keeps what was already changed.
template <typename T>
T& Need(const Ref<T>& part, std::string_view what) {
    if (!part) throw std::runtime_error(fmt::format("the car has no {}", what));
    return *part;
}

std::shared_ptr<Modification> MakeModification(Mods mod, const DataNode& row) {
    switch (mod) {
        case Mods::Color: return std::make_shared<Mod_Color_SO>(row);
        case Mods::Rim: return std::make_shared<Mod_Rim_SO>(row);
        case Mods::Side_Decal: return std::make_shared<Mod_SideDecal_SO>(row);
        case Mods::Caliper_Color: return std::make_shared<Mod_Caliper_Color_SO>(row);
        case Mods::Glass_Color: return std::make_shared<Mod_Glass_Color_SO>(row);
        case Mods::Camber: return std::make_shared<Mod_Camber_SO>(row);
        case Mods::Suspension: return std::make_shared<Mod_Suspension_SO>(row);
        case Mods::Spoiler: return std::make_shared<Mod_Spoiler_SO>(row);
        default: row.Fail(fmt::format("no modification is of the kind {}", EnumName(mod)));
    }
}

}  // namespace

// Only decals use carId and only rims use level. Camber and suspension load no resource and get an
// empty path.
std::string ModResourcePath(Mods mod, int id, int carId, int level) {
    const std::string number = Strings::GetIdAs_01_10(id);
    switch (mod) {
        case Mods::Color: return "Mods/Paint_Color/PaintColor_" + number;
        case Mods::Caliper_Color: return "Mods/Caliper_Color/CaliperColor_" + number;
        case Mods::Glass_Color: return "Mods/Glass_Color/Glass_Color_" + number;
        case Mods::Rim: return fmt::format("Mods/Rims/Rim_{}_LOD_{}", number, level);
        case Mods::Side_Decal: return fmt::format("Mods/Decals/{}/{}", Strings::GetIdAs_01_10(carId), number);
        case Mods::Spoiler: return "Mods/Spoiler/" + number;
        default: return {};
    }
}

// A row must have an id; a missing price means 0. The currency stays NA until Mod_List_SO::Read
// sets it, and Read also marks the first item of the list Purchased.
Modification::Modification(Mods mod, const DataNode& row)
    : mod(mod),
      idAndSatatus{row["id"].As<int>(), LockStatus::Unlocked},
      showOnlyInSpecialDay(row.Get("specialDay", SpecialDays::EveryDay)),
      price(row.Has("price") ? ReadPrice(row["price"]) : 0) {}

// The cast drops the fraction: a table price of 15 with a multiplier of 1.5 is 22.5 and costs 22
// cards.
int Modification::Price() const {
    return int(float(price) * GameConstants::Instance->modCardPriceMultiplier);
}

int Modification::CurrentModIndex() const {
    return GameProgress::GetModIndex(GameManager::Instance->currentCarIndex, mod, Id());
}

void Modification::SaveAsSelected() const {
    SavedMods(mod).selectedModId = Id();
}

// This is the progress's entry, not idAndSatatus.status, which SaveAsPurchased and SaveAsUnlocked
// leave alone. It is found by its position in the saved list, not by the id itself.
LockStatus& Modification::SavedStatus() const {
    return SavedMods(mod).idAndStatusList.at(CurrentModIndex()).status;
}

// The body stands in this file, where MakeModification constructs the classes that inherit it;
// code elsewhere cannot instantiate it from the header.
template <typename Kind>
ColoredMod_SO<Kind>::ColoredMod_SO(const DataNode& row) : Kind(row), _color(row["color"].As<Color>()) {}

// Copies field by field because the body material also carries the decals: replacing all its
// properties, as the glass does, would wipe the livery. The texture's offset is not copied, and a
// paint without a colour gives white.
void Mod_Color_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    const auto paint = Resources::Load<Material>(ModResourcePath(mod, Id()));
    Material& body = modPartsOnCar.BodyMaterial(modPartsOnCar.bodyColorIndex);
    body.shader = paint->shader;
    const TextureSlot texture = paint->Get<TextureSlot>(Material::kMainTexture);
    body.Slot(Material::kMainTexture).texture = texture.texture;
    body.Slot(Material::kMainTexture).scale = texture.scale;
    body.Set(Material::kColor, paint->Get(Material::kColor, kWhite));
}

void Mod_Caliper_Color_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    const auto paint = Resources::Load<Material>(ModResourcePath(mod, Id()));
    // A missing caliper throws in mid-loop: if the third is absent, the first two are already
    // repainted.
    for (const Ref<MeshRenderer>& caliper : modPartsOnCar.caliperRenderers) {
        Material& target = Need(caliper, "caliper").OwnMaterial(0);
        target.shader = paint->shader;
        target.properties = paint->properties;
    }
}

void Mod_Glass_Color_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    const auto tint = Resources::Load<Material>(ModResourcePath(mod, Id()));
    Material& glass = modPartsOnCar.BodyMaterial(modPartsOnCar.glassColorIndex);
    glass.shader = tint->shader;
    glass.properties = tint->properties;
}

void Mod_Rim_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    // Both detail levels of all four wheels change, or the old rim would show again at the other
    // level. Mesh and materials come from one resource, so that they match.
    for (int level = 0; level < 2; ++level) {
        const auto model = Resources::Load<const ModModel>(ModResourcePath(mod, Id(), 0, level));
        for (std::size_t wheel = 0; wheel < 4; ++wheel) {
            Need(modPartsOnCar.lodGroupAndWheelModels_List.at(wheel).models.at(level), "wheel model").mesh =
                model->mesh;
            Need(modPartsOnCar.lodGroupAndMeshRenderers_List.at(wheel).meshRenderers.at(level), "wheel").materials =
                model->materials;
        }
    }
    // The groups measure their meshes to pick a level.
    for (const auto& wheel : modPartsOnCar.lodGroupAndWheelModels_List) {
        if (wheel.lodGroup) wheel.lodGroup->RecalculateBounds();
    }
}

void Mod_SideDecal_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    // The path uses the id of the car being fitted, not the garage's current car, so one livery id
    // names a separate resource for each car.
    const auto livery = Resources::Load<Material>(ModResourcePath(mod, Id(), modPartsOnCar.attachedCarId));
    Material& body = modPartsOnCar.BodyMaterial(modPartsOnCar.bodyColorIndex);
    for (const char* slot : kDecalSlots) body.Slot(slot).texture = livery->Get<TextureSlot>(slot).texture;
    for (const char* slot : kDecalSlots) body.Slot(slot).offset = livery->Get<TextureSlot>(slot).offset;
    for (const char* slot : kDecalSlots) body.Slot(slot).scale = livery->Get<TextureSlot>(slot).scale;
}

void Mod_Spoiler_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    SceneObject& mount = Need(modPartsOnCar.spoilerTransform, "spoiler mount").object;
    const auto recipe = Resources::Load<const ObjectTemplate>(ModResourcePath(mod, Id()));
    // Everything under the mount goes, so it must hold nothing but the spoiler. The recipe is
    // loaded first, and the old spoiler stays until then.
    for (SceneObject* old : mount.Children()) old->DestroyNow();
    SceneObject& spoiler = Instantiate(*recipe);
    spoiler.SetParent(&mount, Keep::LocalPose);
}

Mod_Camber_SO::Mod_Camber_SO(const DataNode& row) : CamberModification(row) {
    const float front = row["angle"].As<float>();
    _angles = {front, row.Get("rear", front)};
}

void Mod_Camber_SO::ApplyMod(ModPartsOnCar& modPartsOnCar) const {
    const SceneObject& car = modPartsOnCar.object;
    // Wheels 0 and 1 are the front pair and take the first angle. The even wheel of a pair gets
    // the opposite sign, so that the two sides lean as mirror images: angles {-3, -2} give the
    // four wheels 3, -3, 2 and -2.
    const auto camberOf = [&](std::size_t i) {
        return (i % 2 == 1 ? 1.0f : -1.0f) * (i < 2 ? _angles[0] : _angles[1]);
    };
    if (car.tag == "Player") {
        std::vector<WheelData>& wheels = car.Get<VehicleController>().wheelData();
        for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i].camberAngleZ = camberOf(i);
    } else if (car.tag == "Rival") {
        // A copy has no wheel physics: its wheels are turned from its velocity, and lean as told here.
        auto& rotation = car.Get<MultiplayerWheelRotation>();
        rotation.Init();
        for (int i = 0; i < 4; ++i) rotation.SetCamberAngle(i, camberOf(std::size_t(i)));
    }
}

Mod_Suspension_SO::Mod_Suspension_SO(const DataNode& row)
    : SuspensionModification(row), _frontHeight(row["front"].As<float>()), _rearHeight(row["rear"].As<float>()) {}

void Mod_Suspension_SO::ApplySuspensionHeight(ModPartsOnCar* modPartsOnCar) const {
    SceneObject& car = (modPartsOnCar ? *modPartsOnCar : *GameManager::Instance->modPartsOnCar).object;
    const std::vector<Wheel>& wheels = car.Get<VehicleController>().wheels;
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i].wheelCollider->suspensionDistance = i < 2 ? _frontHeight : _rearHeight;
}

// The list's own rows come first, then the borrowed ones: two of its own and a borrowed table of
// five make 2 + 4 = 6. Only one step is followed, so a "then" inside the borrowed table has no
// effect.
Mod_List_SO Mod_List_SO::Read(Mods mod, const DataNode& table) {
    Mod_List_SO modifications;
    UniqueIds ids;
    std::vector<DataNode> rows = table["items"].Items();
    if (const auto then = table.Find("then")) {
        const DataNode other = Assets::ReadData("tables/modifications.json")[then->As<std::string>()];
        // Borrowed rows are built as this list's kind, so a table of another kind would be read
        // for the wrong fields.
        if (other["kind"].As<Mods>() != mod) then->Fail("names a list of another kind");
        // Its first is what its cars come with, and this list has its own.
        std::ranges::copy(other["items"].Items() | std::views::drop(1), std::back_inserter(rows));
    }
    for (const DataNode& row : rows) {
        // Own and borrowed rows go through the same check, because selection and status are looked
        // up by id.
        ids.Read(row);
        const auto modification = MakeModification(mod, row);
        // Borrowed rows too are sold in this table's currency, not in that of the table they come
        // from.
        modification->currency = ReadCurrency(table["currency"]);
        modifications.list.push_back(modification);
    }
    if (modifications.list.empty()) table["items"].Fail("needs the modification that a car comes with");
    // front() needs the emptiness check above. The other items keep the Unlocked status from their
    // constructor.
    modifications.list.front()->idAndSatatus.status = LockStatus::Purchased;
    return modifications;
}

void Mod_List_SO::SetIds() const {
    for (const auto& modification : list) Log::Info("{}", modification->Id());
}

}  // namespace polvera
