#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"

namespace polvera {

class Modification;

/// The layer that preview pictures are taken on, which no other camera shows.
inline constexpr int kModPreviewLayer = 29;

/// The picture of a modification for the garage's lists, taken of the thing itself by a camera of its own when the
/// sprite is first drawn: a paint on a curved panel, a rim from its face, a livery on the side of the car whose id is
/// `carId`, a spoiler on a piece of deck, and so on. Clear around the subject. Without a graphics device it is clear.
SpritePtr ModificationSprite(std::shared_ptr<const Modification> modification, int carId);

/// The whole car whose id is `carId`, in that paint, for the store's bundles.
SpritePtr CarPortraitSprite(int carId, Color paint);

/// Lets the resource store serve those pictures under "Mods/Paint_Color/Preview/PaintColor_07",
/// "Mods/Rims/Preview/Rim_07", "Mods/Decals/Preview/07" and the like, for the garage's lists, and portraits as "Car
/// Portraits/12/48" (car, paint).
void RegisterModPreviews();

}  // namespace polvera
