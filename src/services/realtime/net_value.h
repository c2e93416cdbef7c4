#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace polvera {

/// A room or player property, or an argument of a remote call or a streamed value, as the wire carries it.
using NetValue =
    std::variant<std::monostate, bool, std::int32_t, float, double, std::string, std::vector<std::int32_t>, Vec3>;
using NetProperties = std::map<std::string, NetValue, std::less<>>;

}  // namespace polvera
