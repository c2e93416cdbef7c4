#include <benchmark/benchmark.h>

#include "art/car/car_livery.h"
#include "art/car/car_wheel.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification.h"
#include "scenes/cars/car_template.h"
#include "scenes/cars/mod_resources.h"

namespace polvera {
namespace {

/// Every modification of every kind fitted in turn on the first car, each made from nothing as a race's car makes
/// them. The figure to read is the median, in milliseconds, for the whole table.
void FitEveryModification(benchmark::State& state) {
    Engine engine;
    RegisterModResources();
    SceneObject& car = Instantiate(*MakeCarTemplate("Kestrel"), {}, {});
    auto& parts = car.Get<ModPartsOnCar>();
    std::vector<Mod_List_SO> lists;
    for (const auto& [name, table] : Assets::ReadData("tables/modifications.json").Members()) {
        lists.push_back(Mod_List_SO::Read(table["kind"].As<Mods>(), table));
    }
    for (auto _ : state) {
        for (const Mod_List_SO& list : lists) {
            for (const auto& modification : list.list) modification->ApplyMod(parts);
        }
        state.PauseTiming();
        for (const Mod_List_SO& list : lists) list.list.front()->ApplyMod(parts);
        Resources::ReleaseUnused();
        state.ResumeTiming();
    }
}
BENCHMARK(FitEveryModification)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

/// One rim's two levels of detail, and one livery's three decals painted for the first car.
void MakeRim(benchmark::State& state) {
    const art::RimStyle style{.spokes = 10, .twist = 0.06f, .laced = true, .spokeWidth = 0.016f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::CarWheel(style, 0));
        benchmark::DoNotOptimize(art::CarWheel(style, 1));
    }
}
BENCHMARK(MakeRim)->Unit(benchmark::kMillisecond);

void PaintLivery(benchmark::State& state) {
    Engine engine;
    const auto car = FindCarLook(0);
    const art::LiveryDesign works{.style = art::LiveryStyle::Works};
    for (auto _ : state) {
        const art::LiveryDecals decals = art::CarLivery(works, car->design, car->bounds);
        for (const auto& decal : {decals.right, decals.left, decals.front}) {
            benchmark::DoNotOptimize(dynamic_cast<BitmapTexture&>(*decal).Pixels());
        }
    }
}
BENCHMARK(PaintLivery)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace polvera
