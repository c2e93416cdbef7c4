#include "art/sound/oscillators.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/core/random.h"

namespace polvera::art {
namespace {

/// How near a phase is to the start of a turn, on either side: 1 there, and 0 from one sample away.
float Nearness(float phase, float step) {
    const float distance = std::min(phase, 1 - phase);
    return distance < step ? 1 - distance / step : 0;
}

/// What smooths a jump from -1 to 1 at the start of a turn.
float JumpCorrection(float phase, float step) {
    return Square(Nearness(phase, step)) * (phase < 0.5f ? -1 : 1);
}

/// What smooths a corner at the start of a turn, where the slope grows by 1 a turn.
float CornerCorrection(float phase, float step) {
    const float nearness = Nearness(phase, step);
    return nearness * nearness * nearness * step / 6;
}

float Shifted(float phase, float turns) {
    return phase + turns < 1 ? phase + turns : phase + turns - 1;
}

float WaveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Saw: return 1 - 2 * phase + JumpCorrection(phase, step);
        case Wave::Square: {
            // Two saws half a turn apart, so that each jump and its correction go by the same rounded phase.
            return WaveAt(Wave::Saw, phase, step) - WaveAt(Wave::Saw, Shifted(phase, 0.5f), step);
        }
        case Wave::Triangle: {
            const float fromTrough = Shifted(phase, 0.25f);
            const float corners = CornerCorrection(fromTrough, step) - CornerCorrection(Shifted(phase, 0.75f), step);
            return 1 - 4 * std::abs(fromTrough - 0.5f) + 8 * corners;
        }
    }
    return 0;
}

/// White noise through first-order low-passes, summed. Each is as strong as the next, so poles two octaves apart
/// make pink.
template <std::size_t N>
void Darken(Signal& noise, const std::array<float, N>& cutoffs, float gain) {
    std::array<float, N> keeps, takes, levels{};
    for (std::size_t i = 0; i < N; ++i) {
        keeps[i] = std::exp(-kTwoPi * cutoffs[i] / kSampleRate);
        takes[i] = gain * std::sqrt(1 - Square(keeps[i]));
    }
    for (float& sample : noise) {
        const float white = std::exchange(sample, 0);
        for (std::size_t i = 0; i < N; ++i) sample += levels[i] = levels[i] * keeps[i] + white * takes[i];
    }
}

}  // namespace

float Oscillator::Next(float frequency) {
    const float step = Clamp(frequency / kSampleRate, 0, 0.5f);
    const float sample = WaveAt(wave, float(phase), step);
    phase += step;
    if (phase >= 1) phase -= 1;
    return sample;
}

Signal Tone(Wave wave, const Control& frequency, double seconds, float phase) {
    Oscillator oscillator(wave, phase);
    Signal tone(SampleCount(seconds));
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = oscillator.Next(frequency[i]);
    return tone;
}

Signal Hiss(NoiseColor color, double seconds, std::uint64_t seed) {
    Random random(seed);
    Signal noise(SampleCount(seconds));
    for (float& sample : noise) sample = random.Range(-1, 1);
    if (color == NoiseColor::Pink) Darken<5>(noise, {40, 160, 640, 2560, 10240}, 0.26f);
    if (color == NoiseColor::Brown) Darken<1>(noise, {40}, 1);
    return noise;
}

float NoteFrequency(std::string_view name) {
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const bool isSharp = name.size() == 3 && name[1] == '#';
    const bool isFlat = name.size() == 3 && name[1] == 'b';
    const bool isWellFormed = (name.size() == 2 || isSharp || isFlat) && name[0] >= 'A' && name[0] <= 'G' &&
                              name.back() >= '0' && name.back() <= '9';
    if (!isWellFormed) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    const int fromA = int(kKeyboard.find(name[0])) - int(kKeyboard.find('A')) + isSharp - isFlat;
    return Transposed(440, float(fromA + 12 * (name.back() - '4')));
}

float Transposed(float frequency, float semitones) {
    return frequency * std::exp2(semitones / 12);
}

}  // namespace polvera::art
