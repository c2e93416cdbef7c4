#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

namespace polvera::art {

/// The game's own drawings by name, such as "Gold" or "Pro_Crate"; null for an unknown one.
/// The resource store has them under "Pictures/".
SpritePtr MakePicture(std::string_view name);

}  // namespace polvera::art
