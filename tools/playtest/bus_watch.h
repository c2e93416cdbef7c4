#pragma once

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

private:
    std::set<std::string_view> raised;
};

}  // namespace polvera::playtest
