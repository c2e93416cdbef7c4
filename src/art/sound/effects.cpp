/*
 * Adds distortion, echo and reverberation to whole signals. Echoed and Reverberated first lengthen
 * the sound with silence, then run through it once, so that the added samples catch the tail. Both
 * rest on DelayLine, whose oldest sample has to be read before Push overwrites it.
 */
#include "art/sound/effects.h"

#include <array>

namespace polvera::art {
namespace {

/// Keeps a dying tail out of the subnormal numbers, which are very slow.
constexpr float kBias = 1e-18f;

// A ring buffer that starts silent: `next` marks both the oldest sample and the place of the next
// write.
class DelayLine {
public:
    // The length must be at least 1, as Oldest and Push always touch a slot.
    DelayLine(std::size_t length) : samples(length) {}

    std::size_t Length() const { return samples.size(); }
    float Oldest() const { return samples[next]; }
    void Push(float sample) {
        samples[next] = sample;
        if (++next == samples.size()) next = 0;
    }
    /// Smears a sample in time without colouring it.
    float AllPass(float input) {
        // A lone 1 comes out as -0.6 at once, then 0.64 after one length and 0.384 after two.
        constexpr float kSmear = 0.6f;
        const float delayed = Oldest();
        const float fed = input + kSmear * delayed;
        Push(fed);
        return delayed - kSmear * fed;
    }

private:
    std::vector<float> samples;
    std::size_t next = 0;
};

/// Eight delays, each feeding all the others. Their lengths are primes, so that the echoes never line up.
class Reverb {
public:
    // The limit of 0.95 keeps the levels moving; at 1 they would stay at zero.
    explicit Reverb(const Room& room) : damping(Clamp(room.damping, 0, 0.95f)) {
        for (std::size_t i = 0; i < kLines; ++i) {
            // Gives each line the loss that suits its length: one that lasts a tenth of the decay
            // keeps 0.5 a pass, and ten passes make 0.001, or -60 dB.
            losses[i] = std::pow(0.001f, float(lines[i].Length()) / (room.decay * kSampleRate));
        }
    }

    Vec2 Next(float input) {
        for (DelayLine& smear : smears) input = smear.AllPass(input + kBias);
        float sum = 0;
        // All the levels and their sum must be ready before the first Push below, since every line
        // is fed from them.
        for (std::size_t i = 0; i < kLines; ++i) {
            levels[i] += (lines[i].Oldest() * losses[i] - levels[i]) * (1 - damping);
            sum += levels[i];
        }
        // A reflection, and a step along: they stir the lines together, and neither adds nor loses energy.
        for (std::size_t i = 0; i < kLines; ++i) lines[i].Push(input + levels[(i + 1) % kLines] - sum * 2 / kLines);
        // Even lines go to the left and odd ones to the right, so the two sides differ. The input
        // itself is not in the result.
        return Vec2(levels[0] - levels[2] + levels[4] - levels[6], levels[1] - levels[3] + levels[5] - levels[7]) /
               3.0f;
    }

private:
    static constexpr std::size_t kLines = 8;

    std::array<DelayLine, 3> smears{113, 277, 431};
    std::array<DelayLine, kLines> lines{1021, 1237, 1499, 1733, 2003, 2311, 2657, 3001};
    std::array<float, kLines> losses{};
    std::array<float, kLines> levels{};
    float damping;
};

}  // namespace

Signal SoftClipped(Signal sound, float drive) {
    for (float& sample : sound) sample = SoftClip(sample * drive);
    return sound;
}

Stereo SoftClipped(Stereo sound, float drive) {
    return {SoftClipped(std::move(sound.left), drive), SoftClipped(std::move(sound.right), drive)};
}

Signal Echoed(Signal sound, double delay, float feedback, float wet) {
    // Held under 1, or the loop that lengthens the sound might never end.
    feedback = Clamp(feedback, 0, 0.95f);
    DelayLine line(std::max<std::size_t>(SampleCount(delay), 1));
    // One more delay for each echo above 0.001: with `wet` and `feedback` both 0.5, that makes
    // nine.
    for (float level = wet; level > 0.001f; level *= feedback) sound.resize(sound.size() + line.Length());
    for (float& sample : sound) {
        const float echo = line.Oldest();
        line.Push(sample + echo * feedback + kBias);
        sample += echo * wet;
    }
    return sound;
}

Stereo Reverberated(Stereo sound, const Room& room) {
    const std::size_t length = std::max(sound.left.size(), sound.right.size()) + SampleCount(room.decay);
    sound.left.resize(length);
    sound.right.resize(length);
    Reverb reverb(room);
    for (std::size_t i = 0; i < length; ++i) {
        // Both sides are read here before either is changed.
        const Vec2 tail = reverb.Next((sound.left[i] + sound.right[i]) / 2) * room.wet;
        sound.left[i] += tail.x;
        sound.right[i] += tail.y;
    }
    return sound;
}

}  // namespace polvera::art
