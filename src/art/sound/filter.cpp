/*
 * Sets up a state-variable filter and runs it over whole signals. Tune turns frequency, q and
 * decibels into coefficients, and Next mixes input, band and low by the shares chosen here; until
 * the first Tune these are zero and the filter is silent.
 */
#include "art/sound/filter.h"

#include "engine/core/math.h"

namespace polvera::art {

void Filter::Tune(float frequency, float q, float decibels) {
    const float lift = response == Response::Bell ? std::pow(10.0f, decibels / 40) : 1;
    const float damping = 1 / (q * lift);
    // The clamp stays below half the sample rate, where the tangent runs off to infinity.
    gain = std::tan(kPi * Clamp(frequency / kSampleRate, 1e-5f, 0.49f));
    scale = 1 / (1 + gain * (gain + damping));

    const auto share = [this](float input, float band, float low) {
        inputShare = input;
        bandShare = band;
        lowShare = low;
    };
    switch (response) {
        case Response::LowPass: return share(0, 0, 1);
        case Response::HighPass: return share(1, -damping, -1);
        case Response::BandPass: return share(0, damping, 0);
        case Response::Notch: return share(1, -damping, 0);
        // At the centre the gain comes to the square of `lift`: about 2 squared, or 4, for 12 dB.
        case Response::Bell: return share(1, damping * (Square(lift) - 1), 0);
    }
}

Signal Filtered(Signal sound, Response response, const Control& frequency, float q, float decibels) {
    constexpr std::size_t kTuneEvery = 16;  // samples
    Filter filter(response);
    bool hasSettled = false;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        if (!hasSettled && i % kTuneEvery == 0) {
            filter.Tune(frequency[i], q, decibels);
            // Asked after tuning, so that the last value of a curve is in use before tuning stops.
            hasSettled = frequency.HasSettledBy(i);
        }
        sound[i] = filter.Next(sound[i]);
    }
    return sound;
}

}  // namespace polvera::art
