#pragma once

#include "art/picture/picture.h"

// The mascot's layers, from back to front. All share one square of 100 by 100 units.
namespace polvera::art {

/// In greys, to be tinted.
void DrawMascotHelmet(Picture& picture);
void DrawMascotBody(Picture& picture);
void DrawMascotEyes(Picture& picture);
/// Stands in for the eyes during a blink.
void DrawMascotEyelids(Picture& picture);
void DrawMascotHand(Picture& picture);

}  // namespace polvera::art
