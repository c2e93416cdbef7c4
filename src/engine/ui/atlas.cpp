#include "engine/ui/atlas.h"

namespace polvera {
namespace {

/// A screen's sprites and glyphs fit in one page; a rich one takes two.
constexpr int kPageSize = 1024;
/// Pictures no longer shown may fill this many pixels before all is packed afresh.
constexpr std::size_t kRepackSlack = std::size_t(2048) * 2048;
/// A larger picture gets a texture of its own.
constexpr int kLargestPacked = 512 * 512;
constexpr TextureOptions kOptions{.repeats = false, .hasMipMaps = false};

/// Repeats the outermost pixels once, so that filtering never reads a neighbour.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap rimmed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        for (int x = 0; x < rimmed.width; ++x) {
            rimmed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }
    return rimmed;
}

}  // namespace

const AtlasRegion& Atlas::Place(Kind kind, std::uint64_t key, const std::function<Bitmap()>& paint) {
    const std::uint64_t fullKey = std::uint64_t(kind) << 56 | key;
    if (const auto found = regions.find(fullKey); found != regions.end()) return found->second;
    const Bitmap picture = paint();
    return regions[fullKey] = Pack(picture.pixels.empty() ? Bitmap(1, 1) : picture.Premultiplied());
}

const AtlasRegion& Atlas::Solid() {
    return Place(Kind::Solid, 0, [] { return Bitmap(2, 2, kWhite); });
}

void Atlas::BeginFrame() {
    // Measured against one frame's own need, so that a very rich screen is not packed anew over and over.
    if (pixelsOfFirstFrame == 0) pixelsOfFirstFrame = pixelsHeld;
    if (pixelsHeld > pixelsOfFirstFrame + kRepackSlack) *this = {};
}

AtlasRegion Atlas::Pack(const Bitmap& picture) {
    pixelsHeld += picture.pixels.size();
    if (picture.width * picture.height > kLargestPacked || std::max(picture.width, picture.height) > kPageSize - 2) {
        return {std::make_shared<BitmapTexture>(picture, kOptions)};
    }

    const Bitmap rimmed = WithRim(picture);
    Shelf* shelf = pages.empty() ? nullptr : FindRoom(pages.back(), rimmed.width, rimmed.height);
    if (!shelf) {
        pages.push_back({std::make_shared<BitmapTexture>(Bitmap(kPageSize, kPageSize), kOptions)});
        shelf = FindRoom(pages.back(), rimmed.width, rimmed.height);
    }
    const int left = std::exchange(shelf->used, shelf->used + rimmed.width);
    pages.back().texture->Paste(rimmed, left, shelf->top);

    const Vec2 corner(left + 1, kPageSize - shelf->top - 1 - picture.height);
    const Vec2 size(picture.width, picture.height);
    return {pages.back().texture, {corner / float(kPageSize), (corner + size) / float(kPageSize)}};
}

Atlas::Shelf* Atlas::FindRoom(Page& page, int width, int height) {
    for (Shelf& shelf : page.shelves) {
        const bool suits = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        if (suits && shelf.used + width <= kPageSize) return &shelf;
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    const int shelfHeight = (height + 7) / 8 * 8;
    return top + shelfHeight > kPageSize ? nullptr : &page.shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace polvera
