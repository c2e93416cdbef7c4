/*
 * Converts an engine model to bytes and back, and checks its values. The layout is four letters, a
 * version, then the fields in a fixed order as 32-bit words, with a count before each list; the
 * default model takes 148 bytes. Nothing in the bytes names a field, so the writing and the
 * parsing must list them in the same order. Both directions run CheckEngineModel, so a model out
 * of range is neither written nor returned.
 */
#include "engine/audio/engine_model.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace polvera {
namespace {

constexpr char kMagic[4] = {'P', 'V', 'E', 'M'};
constexpr std::uint32_t kVersion = 1;
// Caps on the list counts, which keep a corrupt count from causing a huge allocation.
constexpr std::size_t kMostCylinders = 16, kMostHarmonics = 32, kMostResonances = 8;

class Writer {
public:
    void Word(std::uint32_t value) {
        // Lowest byte first, whatever the machine's own order: 1 becomes 1, 0, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(value >> shift));
    }
    // Stores the float's exact bits, so a value comes back unchanged.
    void Number(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
    void Numbers(const std::vector<float>& values) {
        Word(std::uint32_t(values.size()));
        for (float value : values) Number(value);
    }

    std::vector<std::uint8_t> bytes;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    std::uint32_t Word() {
        // The place never passes the end, so this unsigned subtraction cannot wrap around.
        if (bytes.size() - at < 4) throw std::invalid_argument("the engine model ends too soon");
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(bytes[at++]) << shift;
        return value;
    }
    float Number() {
        const float value = std::bit_cast<float>(Word());
        // Refuses infinities and NaN here because CheckEngineModel sets no range for some fields,
        // such as the harmonics and noise levels.
        if (!std::isfinite(value)) throw std::invalid_argument("the engine model holds a number that is not finite");
        return value;
    }
    std::vector<float> Numbers(std::size_t most) {
        const std::uint32_t count = Word();
        // Must precede the allocation below, since the count comes straight from the bytes.
        if (count > most)
            throw std::invalid_argument(fmt::format("the engine model lists {} values, over {}", count, most));
        std::vector<float> values(count);
        for (float& value : values) value = Number();
        return values;
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void Require(bool condition, std::string_view what) {
    if (!condition) throw std::invalid_argument(fmt::format("the engine model's {}", what));
}

}  // namespace

std::vector<std::uint8_t> SerializeEngineModel(const EngineModel& model) {
    // Throws before anything is written, so no partial result comes out.
    CheckEngineModel(model);
    Writer out;
    for (char letter : kMagic) out.bytes.push_back(std::uint8_t(letter));
    out.Word(kVersion);
    out.Word(std::uint32_t(model.sampleRate));
    out.Numbers(model.firingAngles);
    out.Numbers(model.cylinderLevels);
    // This order is the format. A change here needs the same change in ParseEngineModel, and a new
    // kVersion so that older bytes are refused instead of misread.
    for (float value : {model.irregularity, model.idleRpm, model.maxRpm, model.limiterRpm, model.limiterRate,
                        model.pulseWidthIdle, model.pulseWidthLoad, model.overrun, model.crackle}) {
        out.Number(value);
    }
    out.Numbers(model.harmonics);
    out.Word(std::uint32_t(model.exhaust.size()));
    for (const EngineModel::Resonance& ring : model.exhaust) {
        for (float value : {ring.frequency, ring.q, ring.level}) out.Number(value);
    }
    for (float value :
         {model.brightness, model.exhaustNoise, model.exhaustNoiseCorner, model.intakeNoise, model.intakeFrequency,
          model.intakeQ, model.turboWhine, model.turboRatio, model.drive, model.gain}) {
        out.Number(value);
    }
    // A member of a local is not moved by itself on return; without the move the bytes would be
    // copied.
    return std::move(out.bytes);
}

EngineModel ParseEngineModel(std::span<const std::uint8_t> bytes) {
    // The size is tested first, so memcmp never reads past a short input.
    Require(bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0,
            "bytes do not begin as a model's do");
    Reader in(bytes.subspan(sizeof kMagic));
    const std::uint32_t version = in.Word();
    Require(version == kVersion, fmt::format("version {} is not {}", version, kVersion));
    EngineModel model;
    // A word too large for an int turns negative and is then refused by the sample rate check.
    model.sampleRate = int(in.Word());
    model.firingAngles = in.Numbers(kMostCylinders);
    model.cylinderLevels = in.Numbers(kMostCylinders);
    for (float* value : {&model.irregularity, &model.idleRpm, &model.maxRpm, &model.limiterRpm, &model.limiterRate,
                         &model.pulseWidthIdle, &model.pulseWidthLoad, &model.overrun, &model.crackle}) {
        *value = in.Number();
    }
    model.harmonics = in.Numbers(kMostHarmonics);
    const std::uint32_t rings = in.Word();
    // As with the other lists, the count is tested before the resize.
    Require(rings <= kMostResonances, "exhaust has too many resonances");
    model.exhaust.resize(rings);
    for (EngineModel::Resonance& ring : model.exhaust) {
        for (float* value : {&ring.frequency, &ring.q, &ring.level}) *value = in.Number();
    }
    for (float* value :
         {&model.brightness, &model.exhaustNoise, &model.exhaustNoiseCorner, &model.intakeNoise, &model.intakeFrequency,
          &model.intakeQ, &model.turboWhine, &model.turboRatio, &model.drive, &model.gain}) {
        *value = in.Number();
    }
    // Left-over bytes mean that the data and this layout disagree, even if every field could be
    // read.
    Require(in.AtEnd(), "bytes go on past its end");
    CheckEngineModel(model);
    return model;
}

// Each condition states what must hold, so a NaN in a tested value fails too. The first failure
// throws, and the later ones go unreported.
void CheckEngineModel(const EngineModel& model) {
    const float nyquist = float(model.sampleRate) / 2;
    Require(model.sampleRate >= 8000 && model.sampleRate <= 192000, "sample rate is out of range");
    Require(!model.firingAngles.empty() && model.firingAngles.size() <= kMostCylinders, "cylinders are not 1 to 16");
    // The synthesiser indexes the levels by the cylinder's place in firingAngles, so a shorter
    // list would be read past its end.
    Require(model.cylinderLevels.size() == model.firingAngles.size(), "cylinder levels are not one a cylinder");
    // 720 is left out because it is the same point of the cycle as 0.
    for (float angle : model.firingAngles) Require(angle >= 0 && angle < 720, "firing angles are not in 0..720");
    for (float level : model.cylinderLevels) Require(level >= 0 && level <= 2, "cylinder levels are not in 0..2");
    Require(model.irregularity >= 0 && model.irregularity <= 1, "irregularity is not in 0..1");
    // This also keeps maxRpm above 0, and the revs are divided by it.
    Require(model.idleRpm > 0 && model.idleRpm < model.maxRpm, "idle is not between 0 and the highest revs");
    Require(model.maxRpm <= 20000, "highest revs are over 20000");
    Require(model.limiterRpm > model.idleRpm, "limiter is not above idle");
    Require(model.limiterRate > 0 && model.limiterRate <= 50, "limiter rate is not in 0..50");
    for (float width : {model.pulseWidthIdle, model.pulseWidthLoad})
        Require(width > 0.05f && width <= 1, "pulse widths are not in 0.05..1");
    Require(model.overrun >= 0 && model.overrun <= 1, "overrun is not in 0..1");
    Require(model.crackle >= 0 && model.crackle <= 1, "crackle is not in 0..1");
    Require(model.harmonics.size() <= kMostHarmonics, "harmonics are too many");
    for (const EngineModel::Resonance& ring : model.exhaust) {
        // The bound is a quarter of the sample rate: 11025 at 44100.
        Require(ring.frequency > 20 && ring.frequency < nyquist / 2, "resonance frequency is out of range");
        Require(ring.q >= 0.3f && ring.q <= 30, "resonance q is not in 0.3..30");
    }
    for (float corner : {model.brightness, model.exhaustNoiseCorner, model.intakeFrequency})
        Require(corner > 20 && corner < nyquist / 2, "filter frequencies are out of range");
    // The filter divides by q, so 0 must not get through.
    Require(model.intakeQ >= 0.3f && model.intakeQ <= 30, "intake q is not in 0.3..30");
    Require(model.turboRatio > 0 && model.turboRatio < 400, "turbo ratio is not in 0..400");
    Require(model.drive >= 1 && model.drive <= 10, "drive is not in 1..10");
    Require(model.gain > 0 && model.gain <= 100, "gain is not in 0..100");
}

}  // namespace polvera
