#include "platform/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace polvera {
namespace {

constexpr std::int64_t kLocalBit = std::int64_t(1) << 63;
constexpr std::int64_t kTickBits = (std::int64_t(1) << 62) - 1;

/// How far the device's zone is ahead of universal time at that moment, in ticks.
std::int64_t ZoneOffsetAt(std::int64_t universalTicks) {
    if (UniversalZone::Exists()) return 0;
    const std::time_t seconds = universalTicks / kTicksPerSecond - DateTime::kUnixEpochTicks / kTicksPerSecond;
    std::tm fields{};
    tzset();  // the player may have travelled since the last call
    return localtime_r(&seconds, &fields) ? fields.tm_gmtoff * kTicksPerSecond : 0;
}

/// A time that a change of the clocks repeats or skips is taken with the offset from before the change.
std::int64_t ZoneOffsetOfLocal(std::int64_t localTicks) {
    const auto fits = [&](std::int64_t offset) { return ZoneOffsetAt(localTicks - offset) == offset; };
    const std::int64_t before = ZoneOffsetAt(localTicks - kTicksPerDay);
    const std::int64_t after = ZoneOffsetAt(localTicks + kTicksPerDay);
    return !fits(before) && fits(after) ? after : before;
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days((time.Date().Ticks() - DateTime::kUnixEpochTicks) / kTicksPerDay));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLimit = double(DateTime::kMaxTicks);
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto fits = [](char given, char form) { return form == '0' ? given >= '0' && given <= '9' : given == form; };
    if (!std::ranges::equal(text, std::string_view("0000-00-00T00:00:00"), fits)) return std::nullopt;

    const auto field = [&](int start, int length) { return std::stoi(std::string(text.substr(start, length))); };
    const std::chrono::sys_days day = std::chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
    const DateTime time(kUnixEpochTicks + day.time_since_epoch().count() * kTicksPerDay + field(11, 2) * kTicksPerHour +
                        field(14, 2) * kTicksPerMinute + field(17, 2) * kTicksPerSecond);
    // A field out of its range, as in February 30, has spilt into the next.
    return time.ToText() == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToText() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.WholeHours(), time.Minutes(),
                       time.Seconds());
}

DateTime DateTime::LocalAt(DateTime universal) {
    return DateTime(universal.ticks + ZoneOffsetAt(universal.ticks), Kind::Local);
}

std::int64_t DateTime::ToBinary() const {
    return kind == Kind::Local ? DateTime(ticks - ZoneOffsetOfLocal(ticks)).ticks | kLocalBit : ticks;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const DateTime time(binary & kTickBits);
    return binary & kLocalBit ? LocalAt(time) : time;
}

int DateTime::Year() const {
    return int(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDate(*this).day()));
}

}  // namespace polvera
