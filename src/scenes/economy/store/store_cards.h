#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class InAppItem_BASE;
struct StoreProduct;

/// The card of one offer in a tab's row, with its item, named by the product.
InAppItem_BASE& AddStoreCard(SceneObject& list, const StoreProduct& product);

}  // namespace polvera
