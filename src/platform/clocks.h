#pragma once

#include <string>

#include "engine/core/per_run.h"
#include "platform/date_time.h"
#include "platform/time_source.h"

namespace polvera {

/// The two clocks that tell the date. Both give local times.
class Clocks : public Service<Clocks> {
public:
    /// `memory` is what Memory gave in the last run; anything else counts as a first run.
    Clocks(TimeSource& source, const std::string& memory);

    /// The time that the device shows, which the player can set.
    static DateTime DeviceNow();
    /// Takes the device's time once after each boot, though never an earlier one than it remembers, and from there
    /// counts the time that really passes.
    static DateTime TrustedNow();
    /// The trusted clock in seconds since 1970 UTC.
    static std::int64_t TrustedUnixSeconds();

    /// What the trusted clock must know in the next run.
    std::string Memory() const;

private:
    TimeSource& source;
    std::string bootId;
    DateTime bootedAt;  // trusted, universal
};

}  // namespace polvera
