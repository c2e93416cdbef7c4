/*
 * Builds two test scenes from the car and modification tables. The sheet lays out the lists of the
 * first car in the roster as rows of priced tiles that wrap into further lines. The stand adds a
 * component to the car stand that watches the keys and applies modifications to whatever car
 * stands there. Both get their lists from ModLists and the car's id from RosterCarId, which take a
 * place in the roster, not an id, and wrap it the same way, so that one place means one car to
 * both.
 */
#include "scenes/cars/mod_sheet.h"

#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification.h"
#include "scenes/cars/car_stand.h"
#include "scenes/cars/mod_previews.h"
#include "scenes/cars/mod_resources.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

/// The lists that the car at this place of the roster offers, read as the game reads them.
std::vector<std::pair<std::string, Mod_List_SO>> ModLists(std::size_t carPlace) {
    const DataNode cars = Assets::ReadData("tables/cars.json"), tables = Assets::ReadData("tables/modifications.json");
    std::map<Mods, std::string> names;
    const std::vector<DataNode> rows = cars["cars"].Items();
    // The lists common to all cars come first and the car's own second, so where both name a list
    // of the same kind, the car's own replaces the common one. The roster must hold at least one
    // car, as the place is taken modulo its size.
    for (const std::optional<DataNode>& offered :
         {std::optional(cars["mods"]), rows.at(carPlace % rows.size()).Find("mods")}) {
        if (!offered) continue;
        for (const DataNode& name : offered->Items()) {
            names[tables[name.As<std::string>()]["kind"].As<Mods>()] = name.As<std::string>();
        }
    }
    std::vector<std::pair<std::string, Mod_List_SO>> lists;
    for (const auto& [kind, name] : names) lists.emplace_back(name, Mod_List_SO::Read(kind, tables[name]));
    return lists;
}

/// Of the car of the roster at this place, in garage order.
int RosterCarId(std::size_t place) {
    const std::vector<DataNode> cars = Assets::ReadData("tables/cars.json")["cars"].Items();
    return cars.at(place % cars.size())["id"].As<int>();
}

/// A store's thumbnail: the picture on a card, with the price in cards that the table gives it at the foot, or a tick
/// for what is owned.
void AddTile(SceneObject& row, const Modification& modification, SpritePtr picture, Vec2 size, Vec2 at) {
    using namespace kit;
    // `at` is measured from the row's corner, not the screen's.
    SceneObject& tile = AddPlate(row, std::to_string(modification.Id()), TopLeft(size, at), Look::Card).object;
    AddPicture(tile, "Picture", Fill(4, 4), std::move(picture));
    SceneObject& tag = AddPlate(tile, "Price", BottomRight({48, 22}, {3, 3}), Look::Glass).object;
    // The table's own price: the sheet stands outside the game, and so without its multiplier.
    const int price = FindModRow(modification.mod, modification.Id())->Get("price", 0);
    // A row without a price reads as 0 too, and so shows the tick.
    if (price == 0) {
        AddIcon(tag, "Owned", Center({20, 20}), "check", Colors().accent);
        return;
    }
    AddPicture(tag, "Card", Left({17, 17}, {5, 0}),
               Resources::Load<const Sprite>("Pictures/" + std::string(EnumName(modification.currency))));
    AddLabel(tag, "Amount", Right({22, 22}, {5, 0}), Type::Number, std::to_string(price),
             {.align = Align::Right, .size = 19});
}

void AddSheet(SceneObject& screen) {
    using namespace kit;
    constexpr Vec2 kTile{128, 96};
    constexpr float kGap = 6, kLeft = 170, kTop = 66;
    // Thirteen columns are what fits: the last starts at 170 + 12 * 134 = 1778 and ends at 1906,
    // inside the row's width of 1920.
    constexpr int kColumns = 13;
    AddTitle(screen, "Title", TopLeft({900, 60}, {40, 4}), "Modifications", Type::Heading);
    const int carId = RosterCarId(0);
    float y = kTop;
    for (const auto& [name, list] : ModLists(0)) {
        SceneObject& row = AddBox(screen, name, TopLeft({1920, kTile.y}, {0, y}));
        AddLabel(row, "Kind", Left({kLeft - 50, 40}, {40, 0}), Type::Caption, name);
        for (std::size_t i = 0; i < list.list.size(); ++i) {
            const int column = int(i) % kColumns, line = int(i) / kColumns;
            const Vec2 at{kLeft + float(column) * (kTile.x + kGap), float(line) * (kTile.y + kGap)};
            AddTile(row, *list.list[i], ModificationSprite(list.list[i], carId), kTile, at);
        }
        // The division is of whole numbers and rounds up: 13 items take one line, 14 take two and
        // move the next row down by 2 * 102 + 4 = 208.
        y += float((list.list.size() + kColumns - 1) / kColumns) * (kTile.y + kGap) + 4;
    }
}

struct StandKey {
    Key key;
    Mods mod;
};
// Each kind named here must be among the lists read for the car, since OnFrame looks it up with
// `at`, which throws for a missing one.
constexpr StandKey kStandKeys[] = {
    {Key::P, Mods::Color},         {Key::R, Mods::Rim},    {Key::D, Mods::Side_Decal}, {Key::G, Mods::Glass_Color},
    {Key::K, Mods::Caliper_Color}, {Key::C, Mods::Camber}, {Key::S, Mods::Spoiler}};

/// Fits the next modification of a kind on the stand's car when its key goes down, and what is chosen on each car that
/// the stand's N brings.
class ModStandKeys : public Component {
    void OnFirstFrame() override { ReadLists(); }
    void ReadLists() {
        for (auto& [name, list] : ModLists(carPlace)) {
            // The kind is read before the list is moved from. It comes from the first item, so a
            // list must not be empty.
            const Mods kind = list.list.front()->mod;
            lists[kind] = std::move(list);
            // The next car may offer fewer: place 9 in a list of 6 becomes 5, the last one. A kind
            // met for the first time starts at 0.
            places[kind] = std::min(places[kind], lists[kind].list.size() - 1);
        }
    }
    void OnFrame() override {
        // The place moves on at the key press, but the fitting below waits until the car found has
        // a different ModPartsOnCar, so the swap needn't happen in the same frame.
        if (Input::WentDown(Key::N)) ++carPlace, ReadLists();
        SceneObject* car = FindObject(kStandCar);
        ModPartsOnCar* parts = car ? car->Find<ModPartsOnCar>() : nullptr;
        if (!parts) return;
        // Also true for the first car found, as `fittedCar` starts empty; after that it holds once
        // for each new car.
        if (parts != fittedCar.Get()) {
            fittedCar = parts;
            parts->attachedCarId = RosterCarId(carPlace);
            for (const auto& [kind, list] : lists) list.list[places[kind]]->ApplyMod(*parts);
        }
        for (const StandKey& each : kStandKeys) {
            if (!Input::WentDown(each.key)) continue;
            const auto& list = lists.at(each.mod).list;
            // Wraps round: with 4 paints, place 3 goes to 0.
            places[each.mod] = (places[each.mod] + 1) % list.size();
            list[places[each.mod]]->ApplyMod(*parts);
        }
        if (!Input::WentDown(Key::Digit0)) return;
        // The places go back too, so the next press of a kind's key fits the second item.
        for (auto& [kind, list] : lists) list.list.front()->ApplyMod(*parts), places[kind] = 0;
    }

    std::map<Mods, Mod_List_SO> lists;
    std::map<Mods, std::size_t> places;
    // Counts the presses of N without wrapping, as its readers do that. It matches the car shown
    // only while the stand starts at the roster's first car and moves on by one for each press.
    std::size_t carPlace = 0;
    Ref<ModPartsOnCar> fittedCar;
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
    // Needs no link to the car: the component finds it by name in each frame, and so keeps up when
    // the car is replaced.
    scene.Add("Modification Keys").Add<ModStandKeys>();
}

}  // namespace polvera
