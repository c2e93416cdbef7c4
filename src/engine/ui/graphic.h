#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace polvera {

class Painter;

/// Something that a canvas draws and a finger can land on.
class Graphic : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
    Color color = kWhite;
    /// False lets touches through to what lies behind.
    bool blocksPointer = true;

    /// Paints in the object's own space. Called only for frames that are drawn.
    virtual void Paint(Painter& painter) = 0;
};

}  // namespace polvera
