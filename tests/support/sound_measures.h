#pragma once

#include <algorithm>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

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

/// How often the sound repeats, by its autocorrelation taken down to a quarter of its rate: the shortest period between
/// 1 / `highest` and 1 / `lowest` seconds that repeats almost as well as the best. The sound must last more than the
/// longest period.
inline double RepeatFrequency(std::span<const float> sound, double lowest, double highest) {
    constexpr int kDown = 4;
    constexpr double kRate = double(kSampleRate) / kDown;
    std::vector<float> part;
    for (std::size_t i = 0; i + kDown <= sound.size(); i += kDown) {
        part.push_back((sound[i] + sound[i + 1] + sound[i + 2] + sound[i + 3]) / kDown);
    }
    const auto shortest = std::size_t(kRate / highest), longest = std::size_t(kRate / lowest);
    if (part.size() <= longest + 1) return 0;
    const std::size_t span = part.size() - longest - 1;
    std::vector<double> likeness(longest + 2, 0);
    for (std::size_t lag = shortest; lag <= longest + 1; ++lag) {
        double both = 0, first = 0, second = 0;
        for (std::size_t i = 0; i < span; ++i) {
            both += double(part[i]) * part[i + lag];
            first += double(part[i]) * part[i];
            second += double(part[i + lag]) * part[i + lag];
        }
        likeness[lag] = both / std::sqrt(first * second + 1e-12);
    }
    const double best = *std::max_element(likeness.begin(), likeness.end());
    for (std::size_t lag = std::max<std::size_t>(shortest, 1); lag <= longest; ++lag) {
        if (likeness[lag] >= 0.85 * best && likeness[lag] >= likeness[lag - 1] && likeness[lag] >= likeness[lag + 1]) {
            return kRate / double(lag);
        }
    }
    return 0;
}

}  // namespace polvera
