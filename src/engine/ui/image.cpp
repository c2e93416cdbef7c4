/*
 * Draws sprites, plain rectangles and raw textures as quads and polygons handed to a Painter.
 * Image::Paint works out the area, after overhang and aspect, then either cuts it into a three by
 * three grid of slices or fans triangles round its centre for a clockwise fill. Both ways get
 * their atlas region from RegionFor, which falls back to a solid one when there is no sprite.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace polvera {
namespace {

bool IsSliced(const Sprite& sprite) {
    return sprite.border.left + sprite.border.bottom + sprite.border.right + sprite.border.top > 0;
}

/// The four lines that cut one axis into border, middle and border.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> uvs;
};

Cuts CutAxis(float low, float high, float lowBorder, float highBorder, float spriteSize) {
    // Borders that do not fit shrink together: two of 30 on a length of 40 give a squeeze of 2/3,
    // so each takes 20 and the middle vanishes. The uvs are not squeezed, so the whole border
    // still shows. The small floor avoids a division by zero without borders.
    const float squeeze = std::min(1.0f, (high - low) / std::max(lowBorder + highBorder, 1e-3f));
    return {{low, low + lowBorder * squeeze, high - highBorder * squeeze, high},
            {0, lowBorder / spriteSize, 1 - highBorder / spriteSize, 1}};
}

const AtlasRegion& RegionFor(Painter& painter, const Sprite* sprite, Rect area) {
    if (!sprite) return painter.atlas.Solid();
    // Borders are drawn at their own size however large the area is, so no stretch is passed on.
    if (IsSliced(*sprite)) return painter.RegionOf(*sprite);
    // By the lesser stretch: a gradient pulled across the screen needs no more pixels than it was designed with.
    const Vec2 stretch = area.Size() / sprite->size;
    return painter.RegionOf(*sprite, std::min(stretch.x, stretch.y));
}

}  // namespace

void Image::Paint(Painter& painter) {
    const Rect area = Area();
    if (area.IsEmpty() || color.a <= 0) return;
    if (fillMethod == FillMethod::Clockwise) {
        PaintClock(painter, area);
    } else {
        PaintSlices(painter, area);
    }
}

Rect Image::Area() const {
    const Rect area{rect.LocalRect().min - overhang, rect.LocalRect().max + overhang};
    if (!sprite || !preserveAspect) return area;
    const Vec2 fit = area.Size() / sprite->size;
    // The lesser ratio keeps both sides inside: a 100 by 50 sprite in a 200 by 200 area has ratios
    // 2 and 4, and comes out 200 by 100, centred.
    const Vec2 half = sprite->size * std::min(fit.x, fit.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

Rect Image::Uncovered(Rect area) const {
    if (fillMethod == FillMethod::FromLeft) area.max.x = Lerp(area.min.x, area.max.x, fillAmount);
    if (fillMethod == FillMethod::FromRight) area.min.x = Lerp(area.max.x, area.min.x, fillAmount);
    if (fillMethod == FillMethod::FromBottom) area.max.y = Lerp(area.min.y, area.max.y, fillAmount);
    return area;
}

void Image::PaintSlices(Painter& painter, Rect area) const {
    const AtlasRegion& region = RegionFor(painter, sprite.get(), area);
    const Border border = sprite ? sprite->border : Border{};
    const Vec2 size = sprite ? sprite->size : Vec2(1);
    const Cuts x = CutAxis(area.min.x, area.max.x, border.left, border.right, size.x);
    const Cuts y = CutAxis(area.min.y, area.max.y, border.bottom, border.top, size.y);
    // The cuts come from the full area and the fill only crops the result, so borders stay put
    // while the fill amount moves.
    const Rect uncovered = Uncovered(area);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.positions[column], y.positions[row]}, {x.positions[column + 1], y.positions[row + 1]}};
            const Rect shown = cell.Intersection(uncovered);
            if (shown.IsEmpty()) continue;
            const Rect uv{{x.uvs[column], y.uvs[row]}, {x.uvs[column + 1], y.uvs[row + 1]}};
            // A cell that is cropped halfway also shows only half of its uvs, so the picture is
            // cut off and not squashed.
            const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - cell.min) / cell.Size(); };
            painter.Quad(region, shown, color, {uvAt(shown.min), uvAt(shown.max)});
        }
    }
}

void Image::PaintClock(Painter& painter, Rect area) const {
    const AtlasRegion& region = RegionFor(painter, sprite.get(), area);
    const auto corner = [&](Vec2 uv) { return Painter::Corner{area.min + area.Size() * uv, uv, color}; };
    const auto onEdge = [&](float turns) {
        const Vec2 hand(std::sin(turns * kTwoPi), std::cos(turns * kTwoPi));
        // Dividing by the longer component pushes the hand from the circle out to the square: an
        // eighth of a turn is (0.71, 0.71), which becomes (1, 1) and so the top right corner.
        return corner(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // One triangle for each eighth of a turn, as each lies along a single edge.
    for (float turns = 0; turns < Clamp01(fillAmount); turns += 0.125f) {
        // The last wedge stops at the fill amount: 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
        const Painter::Corner wedge[] = {corner(Vec2(0.5f)), onEdge(turns),
                                         onEdge(std::min(turns + 0.125f, fillAmount))};
        painter.Polygon(region, wedge);
    }
}

void TextureView::Paint(Painter& painter) {
    if (texture) painter.Quad({texture}, rect.LocalRect(), color);
}

}  // namespace polvera
