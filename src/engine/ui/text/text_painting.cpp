/*
 * Paints a finished layout as textured quads, one coat for the shadow and one for the face. For
 * each glyph, `Coat` chooses a raster size and a place, and `Place` asks the atlas for the picture
 * under a key made of both. An upright text at rest is snapped to pixels and drawn texel for pixel
 * up to the largest raster; other text is scaled from a few sizes.
 */
#include "engine/ui/text/text_painting.h"

namespace polvera {
namespace {

/// In pixels. A larger glyph is stretched from this size.
constexpr float kLargestRaster = 362;
/// In pixels. Below it, whole-pixel places would space the letters unevenly, so glyphs come in thirds of a pixel.
constexpr float kShiftedBelow = 56;
// Sizes are rounded to quarters of a pixel, so 17.3 shares the pictures of 17.25.
constexpr float kSizeStepsPerPixel = 4;

// As shares of the size.
constexpr float kShadowDrop = 0.055f;
constexpr float kUnderlineDrop = 0.11f;
constexpr float kUnderlineThickness = 0.055f;

const AtlasRegion& Place(Atlas& atlas, const TextLayout::Letter& letter, float pixelSize, int thirds) {
    const Look& look = letter.look;
    // From the top: the size in quarter pixels, 16 bits of glyph index, 2 bits of shift, then bold
    // and italic. The shift is raised by one to run from 0 to 2, as a negative one would spill
    // into the other bits.
    const std::uint64_t key = std::uint64_t(pixelSize * kSizeStepsPerPixel) << 20 |
                              std::uint64_t(letter.glyph.index << 4 | (thirds + 1) << 2 | look.bold << 1 | look.italic);
    const auto rasterize = [&] {
        return Font::Get(look.bold, look.italic).Rasterize(letter.glyph, pixelSize, float(thirds) / 3);
    };
    return atlas.Place(Atlas::Kind::Glyph, key, std::cref(rasterize));
}

/// One coat of a text: its shadow or its face.
class Coat {
public:
    Coat(Painter& painter, bool isZooming) : painter(painter), isSharp(painter.IsUpright() && !isZooming) {}

    void Paint(const TextLayout::Letter& letter, float drop, Color color) const {
        // Besides saving work, this keeps a size of zero away from the logarithm in `PaintGlyph`.
        if (color.a <= 0 || letter.look.size * pixelsPerUnit < 1) return;
        // The face has no drop, and `Thickness` would round its zero up to a whole pixel.
        const Vec2 pen = letter.pen - Vec2(0, drop > 0 ? Thickness(drop * letter.look.size) : 0);
        // A space has no ink but is still underlined within a link.
        if (!letter.glyph.ink.IsEmpty()) PaintGlyph(letter, pen, color);
        if (letter.look.link) Underline(letter, pen, color);
    }

private:
    Vec2 Snapped(Vec2 point) const { return isSharp ? painter.SnapToPixel(point) : point; }
    /// In whole pixels, and never too thin to see.
    float Thickness(float length) const {
        return isSharp ? std::max(std::round(length * pixelsPerUnit), 1.0f) / pixelsPerUnit : length;
    }

    void PaintGlyph(const TextLayout::Letter& letter, Vec2 pen, Color color) const {
        const float wanted = letter.look.size * pixelsPerUnit;
        const bool isExact = isSharp && wanted <= kLargestRaster;
        // Inexact sizes go up to the next half power of two: 50 pixels use 64, and 40 use about
        // 45.25. Rounding up means that glyphs are shrunk rather than blown up, until the upper
        // limit.
        const float raster =
            isExact ? wanted : Clamp(std::exp2(std::ceil(2 * std::log2(wanted)) / 2), 8.0f, kLargestRaster);
        const float pixelSize = std::round(raster * kSizeStepsPerPixel) / kSizeStepsPerPixel;
        // An exact glyph maps one texel to one pixel, even where its raster size was rounded to a
        // quarter.
        const float unitsPerTexel = letter.look.size / (isExact ? wanted : pixelSize);

        const Vec2 origin = Snapped(pen);
        // What snapping took away is put back by the raster: a pen 0.4 pixels right of its origin
        // gets a shift of one third. Unsnapped text has no remainder.
        const float remainder = wanted < kShiftedBelow ? (pen.x - origin.x) * pixelsPerUnit : 0;
        const int thirds = std::clamp(int(std::lround(remainder * 3)), -1, 1);
        // Must be the box that `Rasterize` uses for the same size, or the quad would stretch the
        // picture.
        const Rect box = Font::PixelBox(letter.glyph, pixelSize);
        painter.Quad(Place(painter.atlas, letter, pixelSize, thirds),
                     {origin + box.min * unitsPerTexel, origin + box.max * unitsPerTexel}, color);
    }

    void Underline(const TextLayout::Letter& letter, Vec2 pen, Color color) const {
        // Both ends are snapped from cell edges, so the underlines of neighbouring letters join
        // without a gap.
        const Vec2 left = Snapped({letter.cell.min.x, pen.y}) - Vec2(0, Thickness(kUnderlineDrop * letter.look.size));
        const float right = Snapped({letter.cell.max.x, pen.y}).x;
        const float thickness = Thickness(kUnderlineThickness * letter.look.size);
        painter.Quad(painter.atlas.Solid(), {{left.x, left.y - thickness}, {right, left.y}}, color);
    }

    Painter& painter;
    bool isSharp;
    float pixelsPerUnit = painter.PixelsPerUnit();
};

Color ColorOf(const Look& look, Color plain) {
    // A tag sets the hue, but the label's alpha still counts, so coloured words fade with the
    // rest: 0.5 on 0.5 gives 0.25.
    return look.color ? look.color->WithAlpha(look.color->a * plain.a) : plain;
}

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, const TextInk& ink) {
    const Coat coat(painter, ink.isZooming);
    // All shadows come first, so that none falls on the face of a neighbouring letter.
    for (const TextLayout::Letter& letter : layout.letters) {
        coat.Paint(letter, kShadowDrop, ink.shadow.WithAlpha(ink.shadow.a * ColorOf(letter.look, ink.color).a));
    }
    for (const TextLayout::Letter& letter : layout.letters) coat.Paint(letter, 0, ColorOf(letter.look, ink.color));
}

}  // namespace polvera
