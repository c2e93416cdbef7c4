#include <benchmark/benchmark.h>

#include "art/sounds/engine_voices.h"
#include "engine/audio/engine_synth.h"
#include "engine/audio/waveform.h"

namespace polvera {
namespace {

/// A second of an engine's sound on full throttle high in its revs, in the player's blocks: the share of a core that
/// a car's engine takes is this time over a second. The argument is the number of cylinders.
void EngineSecond(benchmark::State& state) {
    const char* car = state.range(0) == 4 ? "Kestrel" : state.range(0) == 8 ? "Bulwark" : "Halcyon";
    EngineSynth synth(art::EngineVoiceOf(car)->model);
    synth.controls = {.throttle = 1, .rpm = 0.85f, .gear = 4};
    std::vector<float> block(256);
    for (auto _ : state) {
        for (std::size_t made = 0; made < std::size_t(kSampleRate); made += block.size()) synth.Render(block);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(EngineSecond)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

/// Finding a car's engine, as every copy of the car does: the table is read, and the levelled model is shared.
void EngineVoice(benchmark::State& state) {
    for (auto _ : state) {
        EngineSynth synth(art::EngineVoiceOf("Stiletto")->model);
        benchmark::DoNotOptimize(&synth);
    }
}
BENCHMARK(EngineVoice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace polvera
