/*
 * Declares the logo's drawing and the size it fills.
 */
#pragma once

#include "art/picture/picture.h"

namespace polvera::art {

inline constexpr Vec2 kLogoSize{800, 280};

void DrawLogo(Picture& picture);

}  // namespace polvera::art
