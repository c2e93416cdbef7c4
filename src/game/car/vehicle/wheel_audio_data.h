#pragma once

namespace polvera {
inline namespace Torvane {

/// What the wheel sound remembers of one wheel.
struct WheelAudioData {
    float lastDownforce = 0;      ///< N
    float lastWheelBumpTime = 0;  ///< s
};

}  // namespace Torvane
}  // namespace polvera
