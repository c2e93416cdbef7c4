#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/realtime/net_value.h"

namespace polvera::realtime {

/// The limits of what one message may carry; a message past any of them is malformed.
inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr std::size_t kMaxTextBytes = 256;
inline constexpr std::size_t kMaxArrayLength = 64;
inline constexpr std::size_t kMaxProperties = 32;
inline constexpr std::size_t kMaxPacketBytes = 4096;

using Bytes = std::vector<std::uint8_t>;

/// Appends little-endian values to a packet. Writing past the limits is a mistake of the caller, which Fits tells.
class WireWriter {
public:
    void U8(std::uint8_t value) { bytes.push_back(value); }
    void U16(std::uint16_t value);
    void I32(std::int32_t value);
    void F32(float value);
    void F64(double value);
    void Raw(std::span<const std::uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    void Name(std::string_view text);
    void Text(std::string_view text);
    void Value(const NetValue& value);
    void Values(std::span<const NetValue> values);
    void Properties(const NetProperties& properties);
    void Quaternion(Quat value);
    void Vector(Vec3 value);

    /// False when something written was over its limit or the packet is too long: such a packet is not sent.
    bool Fits() const { return fits && bytes.size() <= kMaxPacketBytes; }
    Bytes bytes;

private:
    bool fits = true;
};

/// Reads what WireWriter writes. Every read is checked: past the end, over a limit or of an unknown kind, the reader
/// fails, and from then on reads give empty values and Ok stays false.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> data) : data(data) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::int32_t I32();
    float F32();
    double F64();
    bool Bool();
    std::span<const std::uint8_t> Raw(std::size_t count);
    std::string Name();
    std::string Text();
    NetValue Value();
    std::vector<NetValue> Values();
    NetProperties Properties();
    Quat Quaternion();
    Vec3 Vector();

    bool Ok() const { return ok; }
    /// Everything was read, and well.
    bool Done() const { return ok && position == data.size(); }
    void Fail() { ok = false; }

private:
    bool Take(std::size_t count);
    std::string String(std::size_t length);

    std::span<const std::uint8_t> data;
    std::size_t position = 0;
    bool ok = true;
};

}  // namespace polvera::realtime
