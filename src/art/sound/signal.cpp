/*
 * Does the arithmetic that sounds are built with: adding, scaling, placing in time, panning,
 * levelling and looping, and last the change to a Waveform. Most functions take their signal by
 * value and return it, so a chain of temporaries can pass one buffer along. The stereo forms
 * mostly apply the mono one to each side.
 */
#include "art/sound/signal.h"

#include <stdexcept>

#include "engine/core/math.h"

namespace polvera::art {

Signal operator+(Signal a, const Signal& b) {
    Mix(a, b, 0);
    return a;
}

Signal operator*(Signal a, const Signal& b) {
    a.resize(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i) a[i] *= b[i];
    return a;
}

Signal operator+(Signal signal, float offset) {
    for (float& sample : signal) sample += offset;
    return signal;
}

Signal operator*(Signal signal, float gain) {
    for (float& sample : signal) sample *= gain;
    return signal;
}

void Mix(Signal& track, const Signal& sound, double at, float gain) {
    const std::size_t start = SampleCount(at);
    // Only ever grows the track, filling with silence, so a sound may start past its end.
    track.resize(std::max(track.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[start + i] += sound[i] * gain;
}

void Mix(Stereo& track, const Stereo& sound, double at, float gain) {
    Mix(track.left, sound.left, at, gain);
    Mix(track.right, sound.right, at, gain);
}

Stereo Panned(const Signal& sound, float pan) {
    // The squares of cosine and sine add up to 1, which keeps the power even: in the middle each
    // side gets 0.71.
    const float angle = InverseLerp(-1, 1, pan) * kPi / 2;
    return {sound * std::cos(angle), sound * std::sin(angle)};
}

float Peak(const Signal& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal Normalized(Signal sound, float peak) {
    const float present = Peak(sound);
    return std::move(sound) * (present > 0 ? peak / present : 1);
}

Stereo Normalized(Stereo sound, float peak) {
    // One gain for both sides, from the louder, keeps the balance between them.
    const float present = std::max(Peak(sound.left), Peak(sound.right));
    const float gain = present > 0 ? peak / present : 1;
    return {std::move(sound.left) * gain, std::move(sound.right) * gain};
}

Signal Wrapped(const Signal& sound, double seconds) {
    Signal loop(SampleCount(seconds));
    // An empty loop would never move `start` on.
    if (loop.empty()) return loop;
    // Folds the sound over as often as needed: 23 samples in a loop of 10 are added in runs of 10,
    // 10 and 3.
    for (std::size_t start = 0; start < sound.size(); start += loop.size()) {
        const std::size_t count = std::min(loop.size(), sound.size() - start);
        for (std::size_t i = 0; i < count; ++i) loop[i] += sound[start + i];
    }
    return loop;
}

Stereo Wrapped(const Stereo& sound, double seconds) {
    return {Wrapped(sound.left, seconds), Wrapped(sound.right, seconds)};
}

Signal Crossfaded(Signal sound, double seconds) {
    const std::size_t length = SampleCount(seconds);
    if (sound.size() <= length) throw std::invalid_argument("a crossfaded loop needs sound past its end");
    // No more than the loop's length, so the fade stays inside it and never reads a sample it has
    // already changed.
    const std::size_t overlap = std::min(sound.size() - length, length);
    for (std::size_t i = 0; i < overlap; ++i) {
        const float angle = float(i) / float(overlap) * kPi / 2;  // at even power: the two parts are unrelated
        // The first sample becomes the one that followed the loop's end, so the seam runs on: with
        // a length of 10, sample 0 turns into sample 10.
        sound[i] = sound[i] * std::sin(angle) + sound[length + i] * std::cos(angle);
    }
    sound.resize(length);
    return sound;
}

Stereo Crossfaded(Stereo sound, double seconds) {
    return {Crossfaded(std::move(sound.left), seconds), Crossfaded(std::move(sound.right), seconds)};
}

Waveform ToWaveform(Signal sound) {
    return {std::move(sound), 1};
}

Waveform ToWaveform(const Stereo& sound) {
    // Left and right alternate, and the shorter side is filled up with silence.
    Waveform result{std::vector<float>(2 * std::max(sound.left.size(), sound.right.size())), 2};
    for (std::size_t i = 0; i < sound.left.size(); ++i) result.samples[2 * i] = sound.left[i];
    for (std::size_t i = 0; i < sound.right.size(); ++i) result.samples[2 * i + 1] = sound.right[i];
    return result;
}

}  // namespace polvera::art
