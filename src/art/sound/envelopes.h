#pragma once

#include "art/sound/signal.h"
#include "engine/animation/keyframes.h"

// Curves: to multiply a sound by, or to steer a frequency.
namespace polvera::art {

/// Any shape. It lasts to the last key.
Signal Envelope(const Keys<float>& keys);

/// Of something struck: up to 1 in the attack, then dying away, to nothing at `seconds`.
Signal Decay(float seconds, float attack = 0.001f);

/// Of something held.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    /// A level, 0..1.
    float sustain = 0.7f;
    float release = 0.1f;
};
/// Lasts the time held and the release.
Signal Envelope(const Adsr& shape, float held);

/// From one frequency to another, evenly in pitch. Both must be above zero.
Signal Sweep(float from, float to, float seconds);

}  // namespace polvera::art
