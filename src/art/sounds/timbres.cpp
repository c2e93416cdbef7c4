/*
 * Small building blocks that shape oscillators and filtered noise with envelopes, for recipes to
 * layer.
 */
#include "art/sounds/timbres.h"

namespace polvera::art {

Signal NoiseBand(const Control& frequency, float q, float seconds, std::uint64_t seed) {
    // Filtering takes away a varying share of the noise, so the peak is restored afterwards.
    return Normalized(Filtered(Hiss(NoiseColor::White, seconds, seed), Response::BandPass, frequency, q), 1);
}

Signal Tick(float frequency, float seconds, std::uint64_t seed) {
    return NoiseBand(frequency, 1.5f, seconds, seed) * Decay(seconds, 0.0005f);
}

Signal Thump(float from, float to, float seconds) {
    // The pitch falls within the first fifth: in a 0.2 s thump, over 0.04 s.
    return Tone(Wave::Sine, Sweep(from, to, seconds / 5), seconds) * Decay(seconds);
}

Signal Struck(float frequency, float ratio, float brightness, float seconds) {
    const Signal bend = Tone(Wave::Sine, frequency * ratio, seconds) * Decay(seconds, 0) * brightness;
    Signal sound = Decay(seconds, 0.002f) * Signal(bend.size(), 1);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Whole turns are dropped while still in double precision, so the pitch stays accurate
        // late in a long sound.
        const double turns = double(i) * frequency / kSampleRate;
        sound[i] *= std::sin(kTwoPi * float(turns - std::floor(turns)) + bend[i]);
    }
    return sound;
}

Signal Chime(std::string_view note, float seconds) {
    const float frequency = NoteFrequency(note);
    // The second layer is 0.4% sharp, which makes the two beat slowly: about 4 times a second at
    // 1000 Hz.
    return Struck(frequency, 2, 1.1f, seconds) + Struck(frequency * 1.004f, 1, 0.4f, seconds) * 0.4f;
}

Signal Clang(float frequency, float seconds) {
    Signal sound;
    for (const float ratio : {1.0f, 1.59f, 2.32f, 2.97f, 4.13f}) {
        // The highest overtone lasts about half as long as the lowest, and starts at about a
        // quarter of its level.
        const float length = seconds / std::sqrt(ratio);
        Mix(sound, Tone(Wave::Sine, frequency * ratio, length) * Decay(length), 0, 0.5f / ratio);
    }
    return sound;
}

Signal Swell(float peakAt, float seconds) {
    return Envelope({{0, 0}, {peakAt, 1, Ease::InQuad}, {seconds, 0, Ease::OutCubic}});
}

Signal Wobble(float centre, float depth, float rate, float seconds, float phase) {
    return Tone(Wave::Sine, rate, seconds, phase) * depth + centre;
}

}  // namespace polvera::art
