#pragma once

namespace polvera {
inline namespace Torvane {

/// Where the wheels are, in the car's space (m).
struct VehicleFrame {
    float frontPosition = 0;  ///< mean z of the front wheels
    float rearPosition = 0;   ///< mean z of the rear wheels; the front's when there are none
    float baseHeight = 0;     ///< mean y of all wheels
    float frontWidth = 0;     ///< mean |x| of the front wheels
    float rearWidth = 0;
    float middlePoint = 0;  ///< mean z of all wheels
};

}  // namespace Torvane
}  // namespace polvera
