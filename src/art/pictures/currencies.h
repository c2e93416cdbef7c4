#pragma once

#include "art/picture/picture.h"

// Each of these fills 100 by 100 units.
namespace polvera::art {

void DrawMoney(Picture& picture);
void DrawMoneyPile(Picture& picture);
void DrawGold(Picture& picture);
void DrawGoldPile(Picture& picture);
void DrawTire(Picture& picture);
void DrawTicket(Picture& picture);
void DrawStarLit(Picture& picture);
void DrawStarDim(Picture& picture);

/// A five-spoke rim, face on.
void DrawRim(Picture& picture, Vec2 center, float radius, Color color);

}  // namespace polvera::art
