/*
 * Turns real-time messages into little-endian bytes and back. The writer appends to one buffer and
 * cuts a name, text, list or property map that is over its limit, clearing its flag but keeping
 * each count in step with what follows it. The reader moves a position through borrowed bytes and
 * its failure is sticky, so a whole message can be parsed first and checked once at the end. Both
 * halves must handle the same fields in the same order: apart from the kind byte before a
 * NetValue, nothing on the wire says what comes next.
 */
#include "services/realtime/wire.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace polvera::realtime {

namespace {

// The order must match NetValue's alternatives, because the writer sends the variant's index and
// the reader casts that byte back to this enum. Moving an entry changes the wire format.
enum class ValueKind : std::uint8_t { None, Bool, Int, Float, Double, Text, IntArray, Vector };

// Expects an unsigned T, which is why callers cast first. The lowest byte goes out first: 0x1234
// becomes 34 12.
template <typename T>
void PutLittle(Bytes& bytes, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(std::uint8_t(value >> (8 * i)));
}

}  // namespace

void WireWriter::U16(std::uint16_t value) {
    PutLittle(bytes, value);
}
void WireWriter::I32(std::int32_t value) {
    PutLittle(bytes, std::uint32_t(value));
}
void WireWriter::F32(float value) {
    // Sends the bits instead of converting the number, so fractions and negative zero arrive
    // exactly as they were.
    PutLittle(bytes, std::bit_cast<std::uint32_t>(value));
}
void WireWriter::F64(double value) {
    PutLittle(bytes, std::bit_cast<std::uint64_t>(value));
}

void WireWriter::Name(std::string_view text) {
    // The cap keeps the length within its one-byte prefix. The cut counts bytes and may split a
    // multi-byte character, but Fits is false from then on.
    if (text.size() > kMaxNameBytes) {
        fits = false;
        text = text.substr(0, kMaxNameBytes);
    }
    U8(std::uint8_t(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void WireWriter::Text(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        fits = false;
        text = text.substr(0, kMaxTextBytes);
    }
    // Two bytes, because the full 256 bytes allowed here would not fit a one-byte length.
    U16(std::uint16_t(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void WireWriter::Vector(Vec3 value) {
    F32(value.x);
    F32(value.y);
    F32(value.z);
}

void WireWriter::Quaternion(Quat value) {
    F32(value.x);
    F32(value.y);
    F32(value.z);
    F32(value.w);
}

void WireWriter::Value(const NetValue& value) {
    // An alternative that has no branch below, such as the empty one, is sent as this byte alone.
    U8(std::uint8_t(value.index()));
    std::visit(
        [this](const auto& each) {
            using T = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<T, bool>) {
                U8(each ? 1 : 0);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                I32(each);
            } else if constexpr (std::is_same_v<T, float>) {
                F32(each);
            } else if constexpr (std::is_same_v<T, double>) {
                F64(each);
            } else if constexpr (std::is_same_v<T, std::string>) {
                Text(each);
            } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
                if (each.size() > kMaxArrayLength) fits = false;
                const std::size_t count = std::min(each.size(), kMaxArrayLength);
                U8(std::uint8_t(count));
                for (std::size_t i = 0; i < count; ++i) I32(each[i]);
            } else if constexpr (std::is_same_v<T, Vec3>) {
                Vector(each);
            }
        },
        value);
}

void WireWriter::Values(std::span<const NetValue> values) {
    if (values.size() > kMaxArrayLength) fits = false;
    const std::size_t count = std::min(values.size(), kMaxArrayLength);
    U8(std::uint8_t(count));
    for (std::size_t i = 0; i < count; ++i) Value(values[i]);
}

void WireWriter::Properties(const NetProperties& properties) {
    if (properties.size() > kMaxProperties) fits = false;
    // Capped just as the loop below is: 40 properties send a count of 32 and then the first 32
    // entries in the container's order.
    U8(std::uint8_t(std::min(properties.size(), kMaxProperties)));
    std::size_t written = 0;
    for (const auto& [key, value] : properties) {
        if (written++ == kMaxProperties) break;
        Name(key);
        Value(value);
    }
}

// Only checks; the caller advances position afterwards. Position therefore never passes the end
// and the subtraction cannot wrap, whereas position + count could for a huge count.
bool WireReader::Take(std::size_t count) {
    if (!ok || data.size() - position < count) {
        ok = false;
        return false;
    }
    return true;
}

std::uint8_t WireReader::U8() {
    if (!Take(1)) return 0;
    return data[position++];
}

std::uint16_t WireReader::U16() {
    if (!Take(2)) return 0;
    const std::uint16_t value = std::uint16_t(data[position] | (data[position + 1] << 8));
    position += 2;
    return value;
}

std::int32_t WireReader::I32() {
    if (!Take(4)) return 0;
    std::uint32_t value = 0;
    // Widened to unsigned before the shift, since a byte moved up by 24 bits could run into the
    // sign of an int.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(data[position++]) << (8 * i);
    return std::int32_t(value);
}

float WireReader::F32() {
    return std::bit_cast<float>(std::uint32_t(I32()));
}

double WireReader::F64() {
    if (!Take(8)) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t(data[position++]) << (8 * i);
    return std::bit_cast<double>(value);
}

bool WireReader::Bool() {
    const std::uint8_t value = U8();
    // Accepts just 0 and 1, so each flag has a single valid encoding; a byte of 2 fails the
    // reader.
    if (value > 1) ok = false;
    return ok && value == 1;
}

// Returns a view into the reader's input, not a copy, so it is valid only while those bytes live.
std::span<const std::uint8_t> WireReader::Raw(std::size_t count) {
    if (!Take(count)) return {};
    const auto part = data.subspan(position, count);
    position += count;
    return part;
}

std::string WireReader::String(std::size_t length) {
    const auto part = Raw(length);
    return std::string(part.begin(), part.end());
}

std::string WireReader::Name() {
    const std::size_t length = U8();
    // Once ok is false, Take refuses, so an overlong name consumes no further bytes and comes back
    // empty.
    if (length > kMaxNameBytes) ok = false;
    return String(length);
}

std::string WireReader::Text() {
    const std::size_t length = U16();
    if (length > kMaxTextBytes) ok = false;
    return String(length);
}

Vec3 WireReader::Vector() {
    const float x = F32();
    const float y = F32();
    const float z = F32();
    return {x, y, z};
}

// Locals fix the reading order, which constructor arguments would not. On the wire w comes last,
// yet the constructor takes it first.
Quat WireReader::Quaternion() {
    const float x = F32();
    const float y = F32();
    const float z = F32();
    const float w = F32();
    return Quat(w, x, y, z);
}

NetValue WireReader::Value() {
    switch (ValueKind(U8())) {
        case ValueKind::None: return {};
        case ValueKind::Bool: return Bool();
        case ValueKind::Int: return I32();
        case ValueKind::Float: return F32();
        case ValueKind::Double: return F64();
        case ValueKind::Text: return Text();
        case ValueKind::IntArray: {
            const std::size_t count = U8();
            if (count > kMaxArrayLength) ok = false;
            std::vector<std::int32_t> values;
            // Testing ok in each round stops at the first failed read. The list may then be
            // partial and end in a zero, so callers must look at Ok before using it.
            for (std::size_t i = 0; ok && i < count; ++i) values.push_back(I32());
            return values;
        }
        case ValueKind::Vector: return Vector();
    }
    // Kind bytes from 8 upwards match no case and end here.
    ok = false;
    return {};
}

std::vector<NetValue> WireReader::Values() {
    const std::size_t count = U8();
    if (count > kMaxArrayLength) ok = false;
    std::vector<NetValue> values;
    for (std::size_t i = 0; ok && i < count; ++i) values.push_back(Value());
    return values;
}

NetProperties WireReader::Properties() {
    const std::size_t count = U8();
    if (count > kMaxProperties) ok = false;
    NetProperties properties;
    for (std::size_t i = 0; ok && i < count; ++i) {
        std::string key = Name();
        NetValue value = Value();
        // An empty or repeated key is malformed: emplace leaves the first entry in place and
        // reports false, which fails the reader.
        if (key.empty() || !properties.emplace(std::move(key), std::move(value)).second) ok = false;
    }
    return properties;
}

}  // namespace polvera::realtime
