#pragma once

#include "engine/ui/sprite.h"
#include "scenes/kit/place.h"

// The theme's small ornaments. All are white, for an image to tint.
namespace polvera::kit {

SpritePtr DiscSprite();
/// A ring of ticks, as on a rev counter.
SpritePtr DialSprite();
/// Three quarters of a ring that fades towards its tail, to spin while the player waits.
SpritePtr SpinnerSprite();
/// A soft round light, to put behind a prize.
SpritePtr GlowSprite();
/// Three slanted bars that fade to the right: the mark beside a title.
SpritePtr StripesSprite();

/// Solid at one edge and clear at the opposite one.
SpritePtr FadeSprite(Edge solidEdge);

}  // namespace polvera::kit
