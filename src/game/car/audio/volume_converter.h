#pragma once

#include <cmath>

namespace polvera {

/// Between a slider's value, 0..1, and decibels.
struct VolumeConverter {
    static float LinearToDecibel(float linear) { return linear == 0 ? -144 : 20 * std::log10(linear); }
    static float DecibelToLinear(float dB) { return std::pow(10.0f, dB / 20); }
};

}  // namespace polvera
