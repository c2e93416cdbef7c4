#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace polvera {

/// Writes the next samples of a sound of one channel into a block that starts out silent.
using AudioStream = std::function<void(std::span<float> block)>;

/// What a device is told about one sound that should be heard now.
struct Voice {
    /// New for every start, and for every return from a pause.
    std::uint64_t id = 0;
    /// One of the two.
    AudioClipPtr clip;
    AudioStream stream;
    /// Seconds into the clip: where to pick up a voice that is new to the device. It may lie past the end.
    double position = 0;
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    /// In the listener's space; zero for a sound that comes from nowhere.
    Vec3 direction;
};

}  // namespace polvera
