#pragma once

#include "art/picture/picture.h"

namespace polvera::art {

/// A coupe on opposite lock, seen from ahead and to its left, with its shadow. It is about 1100 units wide, and the
/// origin is the point of the horizon behind it.
void DrawPosterCar(Picture& picture);

}  // namespace polvera::art
