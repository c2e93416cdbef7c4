#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "playtest/driving/driver_hands.h"
#include "playtest/driving/driving_lines.h"
#include "playtest/driving/test_driver.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace polvera::playtest {
namespace {

/// The quick-play track that races each world's heaviest layout.
struct WorldTrack {
    const char* world;
    int track;
};
constexpr WorldTrack kWorldTracks[] = {
    {"sponsored", 1}, {"city", 12}, {"container", 21}, {"airport", 30}, {"mountain", 33}, {"square", 44},
};

std::string SceneOfTrack(int id) {
    std::string layout;
    for (const DataNode& row : Assets::ReadData("tables/tracks.json")["quickPlay"].Items())
        if (row["id"].As<int>() == id) layout = row["layout"].As<std::string>();
    return Assets::ReadData("tables/layouts.json")[layout]["scene"].As<std::string>();
}

/// Resident memory, in megabytes.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

float Percentile(std::vector<float> values, double share) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

/// A race at 1280 by 720, drawn every frame, with the test driver in a drift: the milliseconds of whole frames, the
/// rules and the drawing, by the wall clock; `range(1)` is the graphics tier, or -1 for what a fresh install gets.
void RaceFrame(benchmark::State& state) {
    const WorldTrack& world = kWorldTracks[state.range(0)];
    const int tier = int(state.range(1));
    state.SetLabel(world.world);
    std::ostringstream output;
    Session session({.size = {1280, 720}, .rendersEveryFrame = true}, output);
    const std::string scene = SceneOfTrack(world.track);
    // A player who has chosen a tier has had the settings saved before, so the first run's defaults stay away.
    const std::string pickTier =
        tier < 0 ? "" : fmt::format("set MusicVolume -2\nset Quality {}\nset UserChangedQualitySettings 1\n", tier);
    Script("start", fmt::format("{}set TutorialFinished 1\nuntil 20 scene MainMenu\ngrant Money 100000\n"
                                "race {} 0 Stock\nuntil 20 scene \"{}\"\nuntil 30 event RaceStarted\n",
                                pickTier, world.track, scene))
        .RunLines(session);
    const float loadMs = session.Timer().LoadMs();
    const SceneObject& car = GetWithTag("Player");
    const VehicleController& vehicle = car.Get<VehicleController>();
    TestDriver driver(DrivingLineOfTheActiveScene());
    TestDriver::Buttons held;
    const auto drive = [&] { PressButtons(driver.Drive(SightOf(vehicle)), held); };
    // Into the lap, and sideways.
    session.RunUntil(12, [&] {
        drive();
        return false;
    });
    session.Timer().TakeSimMs();
    session.Timer().TakeRenderMs();

    std::vector<float> frames;
    for (auto _ : state) {
        drive();
        session.RunFrame();
        frames.push_back(session.Timer().TakeSimMs().back() + session.Timer().TakeRenderMs().back());
    }
    state.counters["medianMs"] = Percentile(frames, 0.5);
    state.counters["p99Ms"] = Percentile(frames, 0.99);
    state.counters["loadMs"] = loadMs;
    state.counters["residentMb"] = ResidentMb();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMb"] = double(usage.ru_maxrss) / 1024.0;
    session.Finish();
}
BENCHMARK(RaceFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kWorldTracks) - 1, 1), {-1, 0}})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace polvera::playtest
