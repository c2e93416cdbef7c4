#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"

namespace polvera::playtest {

/// Notes which events of the game's bus are raised. Each goes by the name of the operation that raises it.
class BusWatch : public Tracked {
public:
    BusWatch();

    static std::vector<std::string_view> EventNames();

    bool WasRaised(std::string_view name) const { return raised.contains(name); }
    void Forget() { raised.clear(); }
    /// The shared clock of the online race when the last race started, while connected to the real-time service.
    std::optional<double> RaceStartedAt() const { return raceStartedAt; }

private:
    std::optional<double> raceStartedAt;
    std::set<std::string_view> raised;
};

}  // namespace polvera::playtest
