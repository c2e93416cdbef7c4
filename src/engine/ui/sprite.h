#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/texture.h"

namespace polvera {

/// The edges of a sprite that keep their size when it is stretched, in canvas units.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture for the interface. It is painted when first seen, at about the size at which it is seen, so it is sharp
/// on any screen and costs nothing in a run that does not draw.
class Sprite {
public:
    /// Paints the whole picture into a bitmap of this many pixels.
    using Source = std::function<Bitmap(int width, int height)>;

    /// `size` is the natural size in canvas units.
    Sprite(Vec2 size, Source source, Border border = {});
    /// From fixed pixels, one to a canvas unit.
    explicit Sprite(Bitmap bitmap, Border border = {});

    const Vec2 size;
    const Border border;
    const Source source;
    const std::uint32_t id;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace polvera
