#pragma once

#include "art/picture/picture.h"

// The backgrounds of a day of the daily-reward calendar. Each fills 100 by 75 units, to be stretched over a tile.
namespace polvera::art {

inline constexpr Vec2 kDayBackSize{100, 75};

void DrawDayClaimed(Picture& picture);
void DrawDayToday(Picture& picture);
void DrawDayAhead(Picture& picture);

}  // namespace polvera::art
