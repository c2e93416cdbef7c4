/*
 * Fills bitmaps from colour functions and shares the resulting textures by name.
 */
#include "art/texture/generate.h"

#include "engine/core/resources.h"

namespace polvera::art {

Bitmap Generate(int width, int height, const Pattern& pattern) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top while v rises from the bottom, hence the flip: of 4 rows, the first
            // samples v = 0.875.
            bitmap.At(x, y) = Pixel::From(pattern((Vec2(x, height - 1 - y) + 0.5f) / Vec2(width, height)));
        }
    }
    return bitmap;
}

std::shared_ptr<Texture> GeneratedTexture(std::string_view name, int width, int height, Pattern pattern,
                                          TextureOptions options) {
    // The name alone is the key, so another size or pattern needs another name. The inner closure
    // copies what it uses, as it runs after this call.
    return Resources::Shared<BitmapTexture>("Textures/" + std::string(name), [&] {
        return std::make_shared<BitmapTexture>(
            width, height, [=] { return Generate(width, height, pattern); }, options);
    });
}

}  // namespace polvera::art
