#pragma once

#include "playtest/driving/test_driver.h"

namespace polvera::playtest {

/// The driving line of the layout whose scene is active. Throws a Failure in a scene that is no track.
DrivingLine DrivingLineOfTheActiveScene();

}  // namespace polvera::playtest
