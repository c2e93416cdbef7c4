/*
 * Ties each special day to the function that makes its mesh, registers an object template for it
 * under a path, and gives the garage manager the same paths to look up. Both public functions walk
 * one table, so a day added there gets its template and its manager entry together. The paths lead
 * to templates once RegisterSpecialDayDecorations has run.
 */
#include "scenes/menu/special_day_decorations.h"

#include "art/garage/special_day_props.h"
#include "engine/core/resources.h"
#include "engine/render/lazy_mesh_renderer.h"
#include "game/garage/garage_manager.h"
#include "scenes/menu/garage_set.h"

namespace polvera {
namespace {

constexpr char kFolder[] = "Special Days/";

struct Decoration {
    SpecialDays day;
    Mesh (*make)();
};
constexpr Decoration kDecorations[] = {
    {SpecialDays::Halloween, art::HalloweenDecoration},       {SpecialDays::Christmas, art::ChristmasDecoration},
    {SpecialDays::StPatrics, art::StPatricsDecoration},       {SpecialDays::BlackFriday, art::BlackFridayDecoration},
    {SpecialDays::LunarNewYear, art::LunarNewYearDecoration},
};

// The single source of the path for both functions: Halloween gives "Special Days/Halloween".
// Renaming a day in the enum therefore changes its path on both sides alike.
std::string PathOf(SpecialDays day) {
    return kFolder + std::string(EnumName(day));
}

}  // namespace

void RegisterSpecialDayDecorations() {
    for (const Decoration& decoration : kDecorations) {
        const std::string path = PathOf(decoration.day);
        // Everything is captured by value, since the factory and the build function can run long
        // after this loop has ended.
        Resources::Register<const ObjectTemplate>(path, [decoration, path] {
            const auto build = [decoration, path](SceneObject& root) {
                // Laid out in the home view's frame, so it turns with the view.
                root.transform.SetRotation(Euler(0, kHomeViewYaw, 0));
                // A new material for each object built. The mesh function is handed on uncalled,
                // so the renderer decides when the mesh is made.
                const auto material = std::make_shared<Material>("Decoration", Shader::Unlit);
                root.AddChild("Decoration")
                    .Add<LazyMeshRenderer>(path, decoration.make, std::vector<MaterialPtr>{material});
            };
            return std::make_shared<const ObjectTemplate>(
                ObjectTemplate{.name = std::string(EnumName(decoration.day)) + " Decoration", .build = build});
        });
    }
}

void AddGarageManager(SceneBuilder& scene) {
    auto& manager = scene.Add("Garage Manager").Add<GarageManager>();
    for (const Decoration& decoration : kDecorations) {
        manager.specialDaysResourceAdressesMainMenu[decoration.day] = PathOf(decoration.day);
    }
}

}  // namespace polvera
