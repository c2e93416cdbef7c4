/*
 * Keeps the trusted moment of boot and adds the time since boot to it, so setting the device's
 * time during a run does not move the trusted clock.
 */
#include "platform/clocks.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace polvera {

Clocks::Clocks(TimeSource& source, const std::string& memory) : source(source), bootId(source.BootId()) {
    const TimeSpan backToBoot{-source.SinceBoot().ticks};
    bootedAt = source.UniversalNow() + backToBoot;

    std::istringstream fields(memory);
    std::int64_t lastSeen = 0;
    std::int64_t lastBootedAt = 0;
    std::string lastBootId;
    if (!(fields >> lastSeen >> lastBootedAt)) return;
    // Still the same boot: the remembered moment replaces the one worked out from the device's
    // time.
    if (fields >> lastBootId && lastBootId == bootId) bootedAt = DateTime(lastBootedAt);
    // Last seen at 1000 and now 50 after boot, boot is at least 950, so the clock resumes at 1000
    // or later.
    bootedAt = std::max(bootedAt, DateTime(lastSeen) + backToBoot);
}

DateTime Clocks::DeviceNow() {
    return DateTime::LocalAt(Get().source.UniversalNow());
}

DateTime Clocks::TrustedNow() {
    return DateTime::LocalAt(Get().bootedAt + Get().source.SinceBoot());
}

std::int64_t Clocks::TrustedUnixSeconds() {
    return ((Get().bootedAt + Get().source.SinceBoot()).Ticks() - DateTime::kUnixEpochTicks) / kTicksPerSecond;
}

std::string Clocks::Memory() const {
    return fmt::format("{} {} {}", (bootedAt + source.SinceBoot()).Ticks(), bootedAt.Ticks(), bootId);
}

}  // namespace polvera
