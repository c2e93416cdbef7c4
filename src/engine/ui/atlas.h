#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/texture.h"

namespace polvera {

/// A picture's place in a texture.
struct AtlasRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{Vec2(0), Vec2(1)};
};

/// Packs the sprites and glyphs in use into one texture, so that a whole screen takes a few draw calls.
class Atlas {
public:
    /// What a key's owner is, so that keys need only be unique within their kind.
    enum class Kind : std::uint8_t { Sprite, Glyph, Solid };

    /// The picture with this key (56 bits), painted now if it is not there. Valid until the next BeginFrame.
    const AtlasRegion& Place(Kind kind, std::uint64_t key, const std::function<Bitmap()>& paint);
    /// A region that is white all over.
    const AtlasRegion& Solid();

    /// Starts afresh when pictures that are no longer shown have filled it up.
    void BeginFrame();

private:
    struct Shelf {
        int top, height, used;
    };
    struct Page {
        std::shared_ptr<BitmapTexture> texture;
        std::vector<Shelf> shelves;
    };

    AtlasRegion Pack(const Bitmap& picture);
    static Shelf* FindRoom(Page& page, int width, int height);

    std::unordered_map<std::uint64_t, AtlasRegion> regions;
    std::vector<Page> pages;
    std::size_t pixelsHeld = 0;
    std::size_t pixelsOfFirstFrame = 0;
};

}  // namespace polvera
