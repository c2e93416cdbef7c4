#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace polvera {

/// Of every sound, and of the output.
inline constexpr int kSampleRate = 44100;

/// The number of samples of one channel in that time.
inline std::size_t SampleCount(double seconds) {
    return seconds > 0 ? std::size_t(std::llround(seconds * kSampleRate)) : 0;
}

/// Sound in memory, of one or two channels.
struct Waveform {
    /// -1..1, with the channels interleaved.
    std::vector<float> samples;
    int channels = 1;

    double Seconds() const { return double(samples.size()) / (channels * kSampleRate); }
    /// Clips what is out of range.
    std::vector<std::int16_t> To16Bit() const;
    void SaveWav(const std::filesystem::path& file) const;
};

}  // namespace polvera
