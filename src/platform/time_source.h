#pragma once

#include <string>

#include "platform/date_time.h"

namespace polvera {

/// What a device knows about time.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// The time that the player can set.
    virtual DateTime UniversalNow() = 0;
    /// Runs on during sleep, and nobody can set it.
    virtual TimeSpan SinceBoot() = 0;
    /// Differs from one boot to the next. Empty when boots cannot be told apart.
    virtual std::string BootId() = 0;
};

class SystemTime final : public TimeSource {
public:
    DateTime UniversalNow() override;
    TimeSpan SinceBoot() override;
    std::string BootId() override;
};

/// Time that passes only with the engine's frames and with Pass. Local time is universal time while it exists.
class VirtualTime final : public TimeSource {
public:
    explicit VirtualTime(DateTime start) : start(start) {}

    DateTime UniversalNow() override { return start + SinceBoot(); }
    TimeSpan SinceBoot() override;
    /// A restart of the game in one run keeps its boot, as an application restarted on a phone does.
    std::string BootId() override { return "virtual"; }

    void Pass(double seconds);
    /// The player sets the device's time: nothing passes.
    void Shift(double seconds) { start = start + TimeSpan::FromSeconds(seconds); }

private:
    UniversalZone zone;
    DateTime start;
    double engineSeconds = 0;  // as last seen
    double otherSeconds = 0;   // in the background and under earlier engines
};

}  // namespace polvera
