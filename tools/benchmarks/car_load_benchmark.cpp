#include <benchmark/benchmark.h>

#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "scenes/cars/car_template.h"

namespace polvera {
namespace {

/// The car at this place of "tables/cars.json" from nothing: its design read, body, wheels and hull made, and a copy
/// put in the scene. The figure to read is the median, in milliseconds; the label names the car.
void LoadCar(benchmark::State& state) {
    Engine engine;
    const std::vector<DataNode> rows = Assets::ReadData("tables/cars.json")["cars"].Items();
    if (std::size_t(state.range(0)) >= rows.size()) return state.SkipWithError("the roster is shorter");
    const std::string name = rows[std::size_t(state.range(0))]["name"].As<std::string>();
    state.SetLabel(name);
    std::weak_ptr<Mesh> lastBody;
    for (auto _ : state) {
        // A body kept from the last round would make this a look-up.
        if (!lastBody.expired()) return state.SkipWithError("the last car's parts are still kept");
        std::shared_ptr<ObjectTemplate> recipe = MakeCarTemplate(name);
        if (!recipe) return state.SkipWithError(("there is no design for " + name).c_str());
        SceneObject& car = Instantiate(*recipe, {}, {});
        lastBody = car.Child("Body/body").Get<MeshRenderer>().mesh;
        car.DestroyNow();
        recipe.reset();
        engine.Frame(1.0 / 45);
        Resources::ReleaseUnused();
    }
}
BENCHMARK(LoadCar)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace polvera
