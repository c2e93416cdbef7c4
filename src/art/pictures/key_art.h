#pragma once

#include "art/picture/picture.h"

namespace polvera::art {

/// A little wider than 21:9. What matters stands in the middle, so the sides may be cropped down to 4:3.
inline constexpr Vec2 kKeyArtSize{2600, 1080};

/// A car in a drift before a city at dusk.
void DrawKeyArt(Picture& picture);

}  // namespace polvera::art
