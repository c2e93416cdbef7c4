#pragma once

#include <cstdint>
#include <string_view>

#include "art/sound/signal.h"

namespace polvera::art {

enum class Wave { Sine, Triangle, Saw, Square };

/// A wave of -1..1 with its corners rounded just enough not to alias. Sample by sample, for a stream.
class Oscillator {
public:
    /// The phase is in turns.
    explicit Oscillator(Wave wave, float phase = 0) : wave(wave), phase(phase - std::floor(phase)) {}

    float Next(float frequency);

private:
    Wave wave;
    double phase;
};

Signal Tone(Wave wave, const Control& frequency, double seconds, float phase = 0);

/// White hisses; pink loses 3 dB an octave, like rain; brown loses 6, like a far road.
enum class NoiseColor { White, Pink, Brown };

/// Each colour is about as strong as the others. The same seed gives the same noise.
Signal Hiss(NoiseColor color, double seconds, std::uint64_t seed = 1);

/// Of a name such as "A4", "F#2" or "Bb3". Throws for anything else.
float NoteFrequency(std::string_view name);
float Transposed(float frequency, float semitones);

}  // namespace polvera::art
