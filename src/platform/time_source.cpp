/*
 * Reads the system's clocks and boot identifier, and keeps a virtual clock that adds up engine
 * time and time passed by hand. VirtualTime catches up with the engine's clock whenever it is
 * asked.
 */
#include "platform/time_source.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/core/time.h"

namespace polvera {
namespace {

TimeSpan ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // A tick is 100 nanoseconds, so 2 s and 500 ns give 2 * kTicksPerSecond + 5.
    return {time.tv_sec * kTicksPerSecond + time.tv_nsec / 100};
}

}  // namespace

DateTime SystemTime::UniversalNow() {
    return DateTime(DateTime::kUnixEpochTicks) + ReadClock(CLOCK_REALTIME);
}

TimeSpan SystemTime::SinceBoot() {
    return ReadClock(CLOCK_BOOTTIME);
}

std::string SystemTime::BootId() {
    std::string id;
    // If the file cannot be read, the string stays empty, which stands for unknown.
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

// If 40 engine seconds were last seen and the clock now says 2, the 40 move to otherSeconds and
// the sum is 42.
TimeSpan VirtualTime::SinceBoot() {
    // The engine's clock returns to zero when the engine shuts down; this one must not.
    if (Time::PreciseRealNow() < engineSeconds) otherSeconds += engineSeconds;
    engineSeconds = Time::PreciseRealNow();
    return TimeSpan::FromSeconds(otherSeconds + engineSeconds);
}

void VirtualTime::Pass(double seconds) {
    // A negative span counts as zero, so this clock cannot be turned back.
    otherSeconds += std::max(0.0, seconds);
}

}  // namespace polvera
