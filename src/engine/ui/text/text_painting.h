#pragma once

#include "engine/ui/painter.h"
#include "engine/ui/text/text_layout.h"

namespace polvera {

struct TextInk {
    Color color = kWhite;
    Color shadow = kClear;
    /// A text that is growing or shrinking is stretched from a few sizes: it moves smoothly and spares the atlas.
    bool isZooming = false;
};

/// An upright text at rest is rasterised for the very pixels that it covers.
void PaintText(Painter& painter, const TextLayout& layout, const TextInk& ink);

}  // namespace polvera
