#pragma once

#include <string_view>

namespace polvera {

/// Named values that controls write and others read, so that neither needs to know the other.
///
/// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" are built in: this frame's movement, 0.1 for a pixel or a notch.
class Axes {
public:
    /// A new axis reads 0; one that exists keeps its value.
    static void Register(std::string_view name);
    static void Remove(std::string_view name);
    static bool Exists(std::string_view name);

    /// Registers the axis if need be.
    static void Set(std::string_view name, float value);
    /// The value set last, at once; 0 for an axis that does not exist.
    static float Get(std::string_view name);
};

}  // namespace polvera
