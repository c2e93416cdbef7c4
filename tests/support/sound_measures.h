#pragma once

#include <complex>
#include <numbers>
#include <span>

#include "engine/audio/waveform.h"

// Measures of one channel of sound.
namespace polvera {

inline double ToDecibels(double gain) {
    return 20 * std::log10(std::max(gain, 1e-10));
}

/// In decibels; a full sine has 0.
inline double Level(std::span<const float> sound) {
    double sum = 0;
    for (const float sample : sound) sum += sample * sample;
    return ToDecibels(std::sqrt(2 * sum / double(sound.size())));
}

/// The same for one frequency alone.
inline double LevelAt(std::span<const float> sound, double frequency) {
    constexpr double kTurn = 2 * std::numbers::pi;
    std::complex<double> sum;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double window = 1 - std::cos(kTurn * double(i) / double(sound.size()));
        sum += std::polar(window, kTurn * frequency * double(i) / kSampleRate) * double(sound[i]);
    }
    return ToDecibels(2 * std::abs(sum) / double(sound.size()));
}

/// Between neighbouring samples: a click shows here.
inline float LargestStep(std::span<const float> sound) {
    float largest = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) largest = std::max(largest, std::abs(sound[i] - sound[i - 1]));
    return largest;
}

inline std::span<const float> Excerpt(std::span<const float> sound, double from, double to) {
    return sound.subspan(SampleCount(from), SampleCount(to) - SampleCount(from));
}

}  // namespace polvera
