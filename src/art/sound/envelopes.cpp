/*
 * Builds curves sample by sample, from keys or by a constant ratio. Decay joins a keyed attack to
 * a falling Sweep, and the Adsr form joins its keyed start to a Decay for the release.
 */
#include "art/sound/envelopes.h"

namespace polvera::art {

Signal Envelope(const Keys<float>& keys) {
    Signal curve;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const auto& [time, to, ease] = keys[key];
        const float from = keys[key > 0 ? key - 1 : 0].value;
        const std::size_t start = curve.size();
        // Never shrinks, so a key no later than the one before adds no samples and makes a jump.
        // The new samples already hold `to`, which is all that a flat stretch needs.
        curve.resize(std::max(start, SampleCount(time)), to);
        if (from == to) continue;
        const float step = 1 / float(std::max<std::size_t>(curve.size() - start, 1));
        for (std::size_t i = start; i < curve.size(); ++i)
            curve[i] = from + (to - from) * Eased(ease, float(i - start) * step);
    }
    return curve;
}

Signal Decay(float seconds, float attack) {
    constexpr float kFloor = 0.002f;  // where the fall has got to at the end; taken off, to end at zero
    Signal curve = Envelope({{0, 0}, {attack, 1}});
    Mix(curve, Sweep(1 + kFloor, kFloor, seconds - attack) + -kFloor, attack);
    return curve;
}

Signal Envelope(const Adsr& shape, float held) {
    const Keys<float> pressed{{0, 0}, {shape.attack, 1}, {shape.attack + shape.decay, shape.sustain, Ease::OutCubic}};
    Signal curve = Envelope(pressed);
    // Cuts the curve if the release comes early, or holds the sustain level.
    curve.resize(SampleCount(held), shape.sustain);
    // Falls from the level reached: let go halfway up a linear attack, it starts at 0.5.
    Mix(curve, Decay(shape.release, 0), held, ValueAt(pressed, held));
    return curve;
}

Signal Sweep(float from, float to, float seconds) {
    // Two samples at least, for the division below. Three from 100 to 400 give 100, 200, 400.
    Signal curve(std::max<std::size_t>(SampleCount(seconds), 2));
    const double ratio = std::pow(double(to) / from, 1.0 / double(curve.size() - 1));
    double value = from;
    for (float& sample : curve) sample = float(std::exchange(value, value * ratio));
    return curve;
}

}  // namespace polvera::art
