#include "scenes/cars/mod_sheet.h"

#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification.h"
#include "scenes/cars/car_stand.h"
#include "scenes/cars/mod_previews.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

/// Every list of "tables/modifications.json" in its order, read as the game reads it.
std::vector<std::pair<std::string, Mod_List_SO>> ModLists() {
    std::vector<std::pair<std::string, Mod_List_SO>> lists;
    for (const auto& [name, table] : Assets::ReadData("tables/modifications.json").Members()) {
        lists.emplace_back(name, Mod_List_SO::Read(table["kind"].As<Mods>(), table));
    }
    return lists;
}

int StandCarId() {
    for (const DataNode& row : Assets::ReadData("tables/cars.json")["cars"].Items()) {
        if (row["name"].As<std::string>() == kStandCar) return row["id"].As<int>();
    }
    return 0;
}

void AddSheet(SceneObject& screen) {
    using namespace kit;
    constexpr Vec2 kTile{128, 96};
    constexpr float kGap = 4, kLeft = 170, kTop = 70;
    constexpr int kColumns = 13;
    AddTitle(screen, "Title", TopLeft({900, 60}, {40, 6}), "Modifications", Type::Heading);
    const int carId = StandCarId();
    float y = kTop;
    for (const auto& [name, list] : ModLists()) {
        SceneObject& row = AddBox(screen, name, TopLeft({1920, kTile.y}, {0, y}));
        AddLabel(row, "Kind", Left({kLeft - 50, 40}, {40, 0}), Type::Caption, name);
        for (std::size_t i = 0; i < list.list.size(); ++i) {
            const int column = int(i) % kColumns, line = int(i) / kColumns;
            const Vec2 at{kLeft + float(column) * (kTile.x + kGap), float(line) * (kTile.y + kGap)};
            AddPicture(row, std::to_string(list.list[i]->Id()), TopLeft(kTile, at),
                       ModificationSprite(list.list[i], carId));
        }
        y += float((list.list.size() + kColumns - 1) / kColumns) * (kTile.y + kGap) + 6;
    }
}

struct StandKey {
    Key key;
    Mods mod;
};
constexpr StandKey kStandKeys[] = {
    {Key::P, Mods::Color},         {Key::R, Mods::Rim},    {Key::D, Mods::Side_Decal}, {Key::G, Mods::Glass_Color},
    {Key::K, Mods::Caliper_Color}, {Key::C, Mods::Camber}, {Key::S, Mods::Spoiler}};

/// Fits the next modification of a kind on the stand's car when its key goes down.
class ModStandKeys : public Component {
    void OnFirstFrame() override {
        for (auto& [name, list] : ModLists()) {
            const Mods kind = list.list.front()->mod;
            lists[kind] = std::move(list);
            places[kind] = 0;
        }
    }
    void OnFrame() override {
        SceneObject* car = FindObject(kStandCar);
        ModPartsOnCar* parts = car ? car->Find<ModPartsOnCar>() : nullptr;
        if (!parts) return;
        parts->attachedCarId = StandCarId();
        for (const StandKey& each : kStandKeys) {
            if (!Input::WentDown(each.key)) continue;
            const auto& list = lists.at(each.mod).list;
            places[each.mod] = (places[each.mod] + 1) % list.size();
            list[places[each.mod]]->ApplyMod(*parts);
        }
        if (!Input::WentDown(Key::Digit0)) return;
        for (auto& [kind, list] : lists) list.list.front()->ApplyMod(*parts), places[kind] = 0;
    }

    std::map<Mods, Mod_List_SO> lists;
    std::map<Mods, std::size_t> places;
};

}  // namespace

void BuildModSheet(SceneBuilder& scene) {
    SceneObject& eye = scene.Add("Main Camera");
    eye.tag = "MainCamera";
    eye.Add<Camera>().background = Color::Hex(0x10121C);
    SceneObject& screen = kit::AddScreen(scene, "Canvas");
    AddSheet(screen);
}

void BuildModStand(SceneBuilder& scene) {
    BuildCarStand(scene);
    scene.Add("Modification Keys").Add<ModStandKeys>();
}

}  // namespace polvera
