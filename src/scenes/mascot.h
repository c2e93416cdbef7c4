#pragma once

#include "engine/ui/image.h"

namespace polvera {

/// A puff of tyre smoke in a racing helmet, who bobs, blinks and gives a thumbs-up. It is square, and stops no touch.
/// The image is the helmet, whose colour may be changed; its object holds the whole figure.
Image& AddMascot(SceneObject& parent, std::string name, const Placement& place);

}  // namespace polvera
