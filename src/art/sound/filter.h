#pragma once

#include "art/sound/signal.h"

namespace polvera::art {

/// BandPass lets its centre through unchanged. Bell lifts or lowers a band and leaves the rest.
enum class Response { LowPass, HighPass, BandPass, Notch, Bell };

/// The sharpest corner that does not ring.
inline constexpr float kFlatQ = 0.7071f;

/// A second-order state-variable filter: it has a biquad's responses, and stays stable however fast it is swept.
/// Sample by sample, for a stream.
class Filter {
public:
    explicit Filter(Response response) : response(response) {}

    /// `decibels` is for a Bell.
    void Tune(float frequency, float q = kFlatQ, float decibels = 0);

    float Next(float input) {
        constexpr float kBias = 1e-18f;  // keeps a dying state out of the subnormal numbers, which are very slow
        const float band = (bandState + gain * (input + kBias - lowState)) * scale;
        const float low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return inputShare * input + bandShare * band + lowShare * low;
    }

private:
    Response response;
    float gain = 0, scale = 1;
    float inputShare = 0, bandShare = 0, lowShare = 0;
    float bandState = 0, lowState = 0;
};

Signal Filtered(Signal sound, Response response, const Control& frequency, float q = kFlatQ, float decibels = 0);

}  // namespace polvera::art
