#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/per_run.h"

namespace polvera {

/// A tick is 100 ns.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A signed length of time.
struct TimeSpan {
    std::int64_t ticks = 0;

    /// To the nearest tick, and no longer than the whole calendar.
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
    /// Hours, minutes and seconds as a countdown shows them: truncated, and the hours not limited to a day.
    int WholeHours() const { return int(ticks / kTicksPerHour); }
    int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A time in the years 1 to 9999; whatever would fall outside them stops at their edge.
/// Comparing and subtracting use the ticks as they are, whatever the kinds. The default is the zero time.
class DateTime {
public:
    enum class Kind { NoZone, Local };

    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

    constexpr DateTime() = default;
    /// Ticks since 0001-01-01 00:00:00.
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::NoZone)
        : ticks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks)), kind(kind) {}

    /// From exactly "2027-01-15T12:00:00", without zone.
    static std::optional<DateTime> Parse(std::string_view text);
    /// In the form that Parse reads.
    std::string ToText() const;

    /// The local time at a moment of universal time.
    static DateTime LocalAt(DateTime universal);

    /// The stored form: the ticks in bits 0..61. A local time sets the top bit and is stored as universal time, so it
    /// names the same moment when it is read in another zone. Any number can be read.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    std::int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    int Year() const;
    /// 1..12.
    int Month() const;
    /// Of the month, 1..31.
    int Day() const;
    TimeSpan TimeOfDay() const { return {ticks % kTicksPerDay}; }
    /// The midnight that began this day, without zone.
    DateTime Date() const { return DateTime(ticks - TimeOfDay().ticks); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const {
        return DateTime(ticks + std::clamp(span.ticks, -kMaxTicks, kMaxTicks), kind);
    }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::weak_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::NoZone;
};

/// While one exists, local time is universal time, whatever the device's zone.
class UniversalZone : public Service<UniversalZone> {};

}  // namespace polvera
