/*
 * Gives each sprite its id and the source that paints it; a sprite made from fixed pixels answers
 * with its own bitmap, halved while that is at least twice as wide as asked.
 */
#include "engine/ui/sprite.h"

namespace polvera {
namespace {

// Counts from 1, so 0 stays free until the counter wraps.
std::uint32_t NextId() {
    static std::uint32_t last = 0;
    return ++last;
}

/// The atlas filters what is left of the difference.
Bitmap ShrunkTowards(Bitmap bitmap, int width) {
    while (bitmap.width >= 2 * width && bitmap.width > 1) bitmap = bitmap.Halved();
    return bitmap;
}

}  // namespace

Sprite::Sprite(Vec2 size, Source source, Border border)
    : size(size), border(border), source(std::move(source)), id(NextId()) {}

Sprite::Sprite(Bitmap bitmap, Border border)
    : size(bitmap.width, bitmap.height),
      border(border),
      source([bitmap = std::move(bitmap)](int width, int) { return ShrunkTowards(bitmap, width); }),
      id(NextId()) {}

}  // namespace polvera
