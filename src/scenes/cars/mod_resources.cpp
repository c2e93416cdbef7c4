/*
 * Turns names asked of the resource store into materials, meshes and object templates, using the
 * rows of the modification table. RegisterModResources ties each folder to a maker, which gets the
 * rest of the path, takes the ids out of it with NumberOf, looks up the row with FindModRow and
 * builds the result from that row's data. A name of the wrong form, or one without a row, gives
 * null. Liveries also depend on the car, so their maker goes through FindCarLook for the design
 * and bounds that the decals are fitted to.
 */
#include "scenes/cars/mod_resources.h"

#include <charconv>
#include <map>

#include "art/car/car_body.h"
#include "art/car/car_livery.h"
#include "art/car/car_paint.h"
#include "art/car/car_spoiler.h"
#include "art/car/car_wheel.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/garage/modification.h"

namespace polvera {
namespace {

/// The number that "07" or "12" names; none for anything else.
std::optional<int> NumberOf(std::string_view text) {
    // The whole text must be digits that fit an int. "07" gives 7; "7a" stops short of the end and
    // is refused, as are empty text and a number too large for an int.
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

std::shared_ptr<Material> MakePaint(std::string_view name) {
    // In "PaintColor_07" the underscore is at 10, so "07" is read. Without an underscore, find
    // gives npos, and adding 1 wraps to 0: the whole name is tried, and the prefix test below
    // still turns away a bare "07".
    const auto id = NumberOf(name.substr(name.find('_') + 1));
    const auto row = id ? FindModRow(Mods::Color, *id) : std::nullopt;
    if (!name.starts_with("PaintColor_") || !row) return nullptr;
    // A row without "paint" data still makes a paint, from the default design in the row's colour.
    const auto paint =
        art::PaintMaterial(row->Has("paint") ? art::PaintDesign::FromData((*row)["paint"]) : art::PaintDesign{},
                           (*row)["color"].As<Color>());
    paint->name = name;
    return paint;
}

std::shared_ptr<Material> MakeCaliperPaint(std::string_view name) {
    const auto id = NumberOf(name.substr(name.find('_') + 1));
    const auto row = id ? FindModRow(Mods::Caliper_Color, *id) : std::nullopt;
    if (!name.starts_with("CaliperColor_") || !row) return nullptr;
    const auto paint = art::CaliperMaterial((*row)["color"].As<Color>());
    paint->name = name;
    return paint;
}

std::shared_ptr<Material> MakeTint(std::string_view name) {
    // The prefix holds two underscores, so the search is from the end: "Glass_Color_03" gives
    // "03", where a search from the front would give "Color_03" and no number.
    const auto id = NumberOf(name.substr(name.rfind('_') + 1));
    const auto row = id ? FindModRow(Mods::Glass_Color, *id) : std::nullopt;
    if (!name.starts_with("Glass_Color_") || !row) return nullptr;
    const auto tint = std::make_shared<Material>(std::string(name), Shader::Glass, (*row)["color"].As<Color>());
    tint->Set("_Smoothness", 1.0f);
    return tint;
}

/// "Rim_07_LOD_1".
std::shared_ptr<ModModel> MakeRim(std::string_view name) {
    constexpr std::string_view kLevel = "_LOD_";
    const std::size_t level = name.find(kLevel);
    if (!name.starts_with("Rim_") || level == std::string_view::npos) return nullptr;
    // For "Rim_07_LOD_1" the level mark is at 6, so two characters from 4 give "07", and what
    // follows the mark gives "1". In "Rim_LOD_1" the mark is at 3 and the length wraps to a huge
    // one, but the text then read is "LOD_1", which is no number, so the result is null.
    const auto id = NumberOf(name.substr(4, level - 4));
    const auto lod = NumberOf(name.substr(level + kLevel.size()));
    const auto row = id ? FindModRow(Mods::Rim, *id) : std::nullopt;
    if (!row || !lod || *lod > 1) return nullptr;
    const art::RimStyle style = row->Has("rim") ? art::RimStyle::FromData((*row)["rim"]) : art::RimStyle{};
    return std::make_shared<ModModel>(
        ModModel{std::make_shared<Mesh>(art::CarWheel(style, *lod)), art::CarWheelMaterials(style)});
}

std::shared_ptr<ObjectTemplate> MakeSpoiler(std::string_view name) {
    const auto id = NumberOf(name);
    const auto row = id ? FindModRow(Mods::Spoiler, *id) : std::nullopt;
    if (!row) return nullptr;
    const auto style = row->Get("spoiler", art::SpoilerStyle::None);
    auto mesh = std::make_shared<Mesh>(art::CarSpoiler(style));
    auto materials = art::CarSpoilerMaterials();
    // The builder holds the mesh and materials by shared pointer, so the spoilers made from one
    // template share them. The style None still gives a template, whose objects simply get no
    // renderer, so that "no spoiler" can be loaded like the others.
    return std::make_shared<ObjectTemplate>(
        ObjectTemplate{"Spoiler_" + std::string(name), [mesh, materials, style](SceneObject& spoiler) {
                           if (style != art::SpoilerStyle::None)
                               spoiler.Add<MeshRenderer>(mesh, materials).castsShadow = true;
                       }});
}

/// The name of the car with this id in "tables/cars.json", when it has a design.
std::optional<std::string> CarNameOf(int carId) {
    for (const DataNode& row : Assets::ReadData("tables/cars.json")["cars"].Items()) {
        if (row["id"].As<int>() != carId) continue;
        auto name = row["name"].As<std::string>();
        // A row whose design file is absent doesn't end the search; a later row with the same id
        // may still match.
        if (Assets::Exists("cars/" + name + ".json")) return name;
    }
    return std::nullopt;
}

/// "03/05": car 3's livery 5.
std::shared_ptr<Material> MakeLivery(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto carId = NumberOf(name.substr(0, slash)), id = NumberOf(name.substr(slash + 1));
    const auto row = id ? FindModRow(Mods::Side_Decal, *id) : std::nullopt;
    // Checking the car's name here is what lets the code below use FindCarLook's result without a
    // null test, as that returns null only when this same lookup fails.
    if (!row || !carId || !CarNameOf(*carId)) return nullptr;
    const art::LiveryDesign design =
        row->Has("livery") ? art::LiveryDesign::FromData((*row)["livery"]) : art::LiveryDesign{};
    // Only a livery with something on it needs the car's body, which the decals are drawn to fit.
    art::LiveryDecals decals;
    if (design.style != art::LiveryStyle::None) {
        const auto car = FindCarLook(*carId);
        decals = art::CarLivery(design, car->design, car->bounds);
    }
    // A livery of style None still gets a material, with its three decal slots left empty.
    const auto livery = std::make_shared<Material>("Livery " + std::string(name), Shader::CarPaint);
    livery->Set("_DecalRight", TextureSlot{decals.right});
    livery->Set("_DecalLeft", TextureSlot{decals.left});
    livery->Set("_DecalFront", TextureSlot{decals.front});
    return livery;
}

}  // namespace

std::shared_ptr<const ModCarLook> FindCarLook(int carId) {
    const std::optional<std::string> name = CarNameOf(carId);
    if (!name) return nullptr;
    // The builder captures `name` by reference, so it has to run before this call returns.
    return Resources::Shared<const ModCarLook>("Car Looks/" + *name, [&] {
        art::CarDesign design = art::CarDesign::Load(*name);
        auto body = std::make_shared<Mesh>(art::CarBody(design));
        // The bounds are taken while `body` still points to the mesh, since the next line moves it
        // away.
        const Bounds bounds = body->GetBounds();
        return std::make_shared<ModCarLook>(ModCarLook{std::move(design), std::move(body), bounds});
    });
}

std::optional<DataNode> FindModRow(Mods mod, int id) {
    // Several tables may share a kind: when one lacks the id, the search goes on to the next table
    // of that kind.
    for (const auto& [name, table] : Assets::ReadData("tables/modifications.json").Members()) {
        if (table["kind"].As<Mods>() != mod) continue;
        for (const DataNode& row : table["items"].Items()) {
            if (row["id"].As<int>() == id) return row;
        }
    }
    return std::nullopt;
}

void RegisterModResources() {
    Resources::RegisterFolder<Material>("Mods/Paint_Color/", MakePaint);
    Resources::RegisterFolder<Material>("Mods/Caliper_Color/", MakeCaliperPaint);
    Resources::RegisterFolder<Material>("Mods/Glass_Color/", MakeTint);
    // The car's folder stays in the name handed to the maker, as in "03/05", so one registration
    // serves the liveries of all cars.
    Resources::RegisterFolder<Material>("Mods/Decals/", MakeLivery);
    Resources::RegisterFolder<const ModModel>("Mods/Rims/", MakeRim);
    Resources::RegisterFolder<const ObjectTemplate>("Mods/Spoiler/", MakeSpoiler);
}

}  // namespace polvera
