#pragma once

#include "art/sound/effects.h"
#include "art/sound/envelopes.h"
#include "art/sound/filter.h"
#include "art/sound/oscillators.h"

// What the effects, the instruments and the ambiances are built from. Sharing them makes the game sound of one piece.
namespace polvera::art {

/// White noise round a frequency, with a peak of 1.
Signal NoiseBand(const Control& frequency, float q, float seconds, std::uint64_t seed = 1);
/// A burst of it that dies away: a click when short, a splash when long.
Signal Tick(float frequency, float seconds, std::uint64_t seed = 1);
/// A falling sine: the weight of a blow.
Signal Thump(float from, float to, float seconds);
/// A sine bent by another at `ratio` times its frequency, less and less as it dies away. Whole ratios sound like a
/// string or a tine, others like glass.
Signal Struck(float frequency, float ratio, float brightness, float seconds);
/// The game's signature, of all that is good news.
Signal Chime(std::string_view note, float seconds);
/// Something made of metal, whose overtones are out of tune and die sooner the higher they are.
Signal Clang(float frequency, float seconds);
/// Up from nothing to 1 at `peakAt`, and back.
Signal Swell(float peakAt, float seconds);
/// A sine between `centre - depth` and `centre + depth`.
Signal Wobble(float centre, float depth, float rate, float seconds, float phase = 0);

}  // namespace polvera::art
