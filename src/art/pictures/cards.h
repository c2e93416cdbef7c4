#pragma once

#include "art/picture/picture.h"

// Each of these fills 100 by 100 units.
namespace polvera::art {

enum class CardKind { Car, Paint, Decal, Rim, Window, Caliper, Camber, Suspension, Spoiler, Random };

void DrawCard(Picture& picture, CardKind kind);
/// A hand of three.
void DrawCards(Picture& picture);
/// A coupe from the front.
void DrawCarFront(Picture& picture, Color paint);

}  // namespace polvera::art
