#pragma once

#include <string_view>

namespace polvera {

/// What this program is.
class Build {
public:
    static constexpr std::string_view kApplicationId = "com.quarlex.polvera3";

    /// Such as "3.0.0".
    static std::string_view Version();
    /// The CMake option POLVERA_DEBUG, unless SetDebug has said otherwise for this run.
    static bool IsDebug();
    static void SetDebug(bool isDebug);
};

}  // namespace polvera
