/*
 * Converts float samples to 16-bit integers and stores them as a WAV file. SaveWav converts first
 * because the header's sizes come from the converted data, then writes header and samples one
 * after the other.
 */
#include "engine/audio/waveform.h"

#include <fmt/core.h>

#include <bit>
#include <fstream>
#include <stdexcept>

#include "engine/core/math.h"

namespace polvera {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are written straight from memory");

// Order and widths are the file's layout. Each number lies at a multiple of its size, which leaves
// no padding between the fields.
struct WavHeader {
    char riffTag[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t riffBytes;
    char formatTags[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  // plain integers
    std::uint16_t channels;
    std::uint32_t sampleRate = kSampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample = 16;
    char dataTag[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

std::vector<std::int16_t> Waveform::To16Bit() const {
    std::vector<std::int16_t> result(samples.size());
    // 1.5 is clipped and gives 32767; -1 gives -32767, so -32768 does not occur.
    std::ranges::transform(samples, result.begin(),
                           [](float sample) { return std::int16_t(std::lrint(Clamp(sample, -1, 1) * 32767)); });
    return result;
}

void Waveform::SaveWav(const std::filesystem::path& file) const {
    const std::vector<std::int16_t> data = To16Bit();
    const auto dataBytes = std::uint32_t(data.size() * sizeof data[0]);
    const auto bytesPerFrame = std::uint16_t(std::size_t(channels) * sizeof data[0]);
    // Counts what follows this field: 44 - 8 = 36 bytes of header plus the data, so 88236 for one
    // second of one channel.
    const WavHeader header{.riffBytes = std::uint32_t(sizeof(WavHeader) - offsetof(WavHeader, formatTags) + dataBytes),
                           .channels = std::uint16_t(channels),
                           .bytesPerSecond = std::uint32_t(kSampleRate * bytesPerFrame),
                           .bytesPerFrame = bytesPerFrame,
                           .dataBytes = dataBytes};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(data.data()), dataBytes);
    // A stream that failed to open ignores writes, so this one check covers opening, writing and
    // flushing.
    if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace polvera
