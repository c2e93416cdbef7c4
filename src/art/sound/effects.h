#pragma once

#include "art/sound/signal.h"
#include "engine/core/math.h"

namespace polvera::art {

/// Leaves a small value as it is, and bends a large one to stay within -1..1.
constexpr float SoftClip(float sample) {
    const float x = Clamp(sample, -3, 3);
    return x * (27 + x * x) / (27 + 9 * x * x);
}
/// A `drive` of 2 is warm, and 10 is fuzz.
Signal SoftClipped(Signal sound, float drive = 1);
Stereo SoftClipped(Stereo sound, float drive = 1);

/// The first echo has the level `wet`, and each later one `feedback` (under 1) of the last. The sound grows by them.
Signal Echoed(Signal sound, double delay, float feedback, float wet);

struct Room {
    /// The time it takes to die away by 60 dB, and that the sound grows by.
    float decay = 1.2f;
    /// 0..1: how much sooner the treble dies.
    float damping = 0.35f;
    /// The level of the room beside that of the sound.
    float wet = 0.25f;
};
Stereo Reverberated(Stereo sound, const Room& room = {});

}  // namespace polvera::art
