#include <benchmark/benchmark.h>

#include "engine/animation/humanoid_ik.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "game/car/damage/vehicle_damage.h"
#include "scenes/cars/car_template.h"

namespace polvera {
namespace {

constexpr double kFrame = 1.0 / 45;

/// The first car standing on a plain ground, settled.
SceneObject& StandingCar() {
    CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {100, 1, 100}, .center = {0, -0.5f, 0}});
    SceneObject& car = Instantiate(*MakeCarTemplate("Kestrel"), {0, 0.3f, 0}, {});
    return car;
}

/// A frame in which a wall meets the car's nose at 15 m/s, so that the body is dented; the label gives the body's
/// vertex count. Compare it with CarFrame, the same frame without the hit. Milliseconds.
void CarFrameWithDent(benchmark::State& state) {
    Engine engine;
    SceneObject& car = StandingCar();
    Collider& wall = CreateObject("Wall").Add<BoxCollider>();
    for (int i = 0; i < 45; ++i) engine.Frame(kFrame);
    const auto& body = car.Child("Body/body").Get<MeshRenderer>();
    state.SetLabel(std::to_string(body.mesh->vertices.size()) + " vertices");
    for (auto _ : state) {
        state.PauseTiming();
        // The controller reports an impact at most every 0.2 s or so.
        for (int i = 0; i < 15; ++i) engine.Frame(kFrame);
        car.Get<VehicleDamage>().Repair();
        for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
        const Vec3 nose = car.transform.PointToWorld({0, 0.5f, 2});
        state.ResumeTiming();
        car.Send([&](Component& component) {
            component.OnCollisionEnter(
                Collision{wall, car.transform.DirectionToWorld({0, 0, -15}), {{nose, -car.transform.Forward()}}});
        });
        engine.Frame(kFrame);
    }
}
BENCHMARK(CarFrameWithDent)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CarFrame(benchmark::State& state) {
    Engine engine;
    StandingCar();
    for (int i = 0; i < 45; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(CarFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

/// The driver's inverse-kinematics pass alone: the goals of the pose, two arms, two legs and the gaze. Microseconds.
void DriverPosePass(benchmark::State& state) {
    Engine engine;
    SceneObject& car = StandingCar();
    for (int i = 0; i < 45; ++i) engine.Frame(kFrame);
    auto& ik = car.Child("Driver/Seat/Avatar").Get<HumanoidIK>();
    for (auto _ : state) ik.Solve();
}
BENCHMARK(DriverPosePass)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace polvera
