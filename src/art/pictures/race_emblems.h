#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

// `raceType` is the name of one, such as "SLALOM". Any other gives null.
namespace polvera::art {

SpritePtr RaceEmblem(std::string_view raceType);
/// A background in the emblem's colour, to be stretched over a tile.
SpritePtr RaceGradient(std::string_view raceType);

}  // namespace polvera::art
