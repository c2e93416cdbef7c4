#pragma once

#include "art/picture/picture.h"

// Each of these fills 100 by 100 units.
namespace polvera::art {

void DrawAmateurCrate(Picture& picture);
void DrawProCrate(Picture& picture);
void DrawDailyCrate(Picture& picture);
void DrawCarBundle(Picture& picture);

}  // namespace polvera::art
