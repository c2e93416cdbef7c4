#pragma once

#include <vector>

namespace polvera {

inline constexpr int kSampleRate = 44100;

/// A sound in memory, at kSampleRate. Only a clip of one channel can be placed in space.
struct AudioClip {
    /// -1..1, with the channels interleaved.
    std::vector<float> samples;
    int channels = 1;

    float Seconds() const { return float(samples.size()) / float(channels * kSampleRate); }
};

}  // namespace polvera
