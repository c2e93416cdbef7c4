#pragma once

#include "playtest/driving/test_driver.h"

namespace polvera {
inline namespace Torvane {
class VehicleController;
}
}  // namespace polvera

namespace polvera::playtest {

/// What the driver sees of the car now.
TestDriver::Sight SightOf(const VehicleController& vehicle);
/// Presses and releases on the keyboard only what changed, as fingers would, and remembers it in `held`.
void PressButtons(const TestDriver::Buttons& wanted, TestDriver::Buttons& held);

}  // namespace polvera::playtest
