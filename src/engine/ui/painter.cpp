/*
 * Shapes pass through Polygon(), which moves their corners into the layer's space, applies the
 * effect, clips them and appends them as a fan of triangles; Quad() builds a rectangle for it.
 * Matrix, alpha, clip and effect come from `space`, so SetSpace() must precede the shapes it is
 * meant for. RegionOf() uses the same matrix to choose the size at which a sprite is painted into
 * the atlas.
 */
#include "engine/ui/painter.h"

#include <array>

namespace polvera {
namespace {

// Twelve corners are enough: a cut adds at most one corner to a convex outline, so eight become at
// most twelve after the four sides of a clip. Beyond that, at() throws.
struct Outline {
    std::array<Painter::Corner, 12> corners;
    std::size_t count = 0;
};

/// Keeps the side of an upright line on which `sign * (position[axis] - limit)` is not negative.
void Cut(Outline& outline, int axis, float limit, float sign) {
    Outline kept;
    for (std::size_t i = 0; i < outline.count; ++i) {
        const Painter::Corner &a = outline.corners[i], &b = outline.corners[(i + 1) % outline.count];
        const float depthA = sign * (a.position[axis] - limit), depthB = sign * (b.position[axis] - limit);
        if (depthA >= 0) kept.corners.at(kept.count++) = a;
        // Strictly opposite signs mean that the edge crosses the line. A corner right on it has
        // depth 0 and is kept once, with no second point beside it. Depths of 3 and -1 give a t of
        // 0.75.
        if (depthA * depthB < 0) {
            const float t = depthA / (depthA - depthB);
            kept.corners.at(kept.count++) = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
                                             Lerp(a.color, b.color, t)};
        }
    }
    outline = kept;
}

void Apply(const Painter::Effect& effect, Painter::Corner& corner) {
    corner.position += (effect.center - corner.position) * effect.squash;
    Color& color = corner.color;
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    for (float* channel : {&color.r, &color.g, &color.b}) {
        *channel = Lerp(*channel, grey, 1 - effect.saturation) * effect.brightness;
    }
}

}  // namespace

float Painter::PixelsPerUnit() const {
    return std::max(Length(Vec2(space.matrix[0])), Length(Vec2(space.matrix[1])));
}

bool Painter::IsUpright() const {
    const Vec2 x(space.matrix[0]), y(space.matrix[1]);
    return !layer.placement && x.y == 0 && x.x > 0 && std::abs(x.x - y.y) < 1e-4f * x.x;
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    const Vec2 scale(space.matrix[0].x, space.matrix[1].y), offset(space.matrix[3]);
    if (layer.placement || space.matrix[0].y != 0 || scale.x * scale.y == 0) return point;
    // Rounds in the layer's space and goes back: at scale 2 and offset 0.5, 1.1 lands on 2.7, is
    // rounded to 3 and returns as 1.25.
    return (glm::round(point * scale + offset) - offset) / scale;
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, float scale) {
    // In half octaves, rounded up, so that a sprite that grows or shrinks is painted only a few times.
    const float largest = 2046 / std::max({sprite.size.x, sprite.size.y, 1.0f});
    const float wanted = Clamp(PixelsPerUnit() * scale, 0.125f, largest);
    // A wanted scale of 1.5 gives step 2, which is painted at double size. Taking off 0.1 lets a
    // scale barely above a step, such as 1.02, stay at step 0.
    const int step = int(std::ceil(2 * std::log2(wanted) - 0.1f));
    return atlas.Place(Atlas::Kind::Sprite, std::uint64_t(sprite.id) << 8 | std::uint8_t(step), [&] {
        const Vec2 pixels = glm::max(glm::round(sprite.size * std::exp2(float(step) / 2)), Vec2(1));
        return sprite.source(int(pixels.x), int(pixels.y));
    });
}

void Painter::Polygon(const AtlasRegion& region, std::span<const Corner> corners) {
    Outline outline;
    for (Corner corner : corners) {
        // The effect's centre and the clip are in the layer's space, so the matrix has to come
        // first.
        corner.position = space.matrix * Vec4(corner.position, 0, 1);
        Apply(space.effect, corner);
        outline.corners.at(outline.count++) = corner;
    }
    for (int axis = 0; axis < 2 && space.clip; ++axis) {
        Cut(outline, axis, space.clip->min[axis], 1);
        Cut(outline, axis, space.clip->max[axis], -1);
    }
    // Fully clipped shapes leave before a draw call is started for them.
    if (outline.count < 3) return;

    if (layer.textures.empty() || layer.textures.back() != region.texture) {
        layer.textures.push_back(region.texture);
        layer.mesh.parts.emplace_back();
    }
    const auto first = std::uint32_t(layer.mesh.vertices.size());
    for (const Corner& corner : std::span(outline.corners).first(outline.count)) {
        // The colour is stored premultiplied: red 0.8 at alpha 0.5 becomes 0.4.
        const float alpha = Clamp01(corner.color.a * space.alpha);
        layer.mesh.vertices.push_back(
            {.position = {corner.position, 0},
             .uv = region.uv.min + region.uv.Size() * corner.uv,
             .color = Pixel::From(corner.color.WithAlpha(1) * Color{alpha, alpha, alpha, alpha})});
    }
    auto& indices = layer.mesh.parts.back();
    // A fan works because clipping keeps the outline convex. With `first` at 8, four corners give
    // 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < outline.count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Painter::Quad(const AtlasRegion& region, Rect rect, Color color, Rect uv) {
    if (rect.IsEmpty()) return;
    const Corner corners[] = {{rect.min, uv.min, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                              {rect.max, uv.max, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}};
    Polygon(region, corners);
}

}  // namespace polvera
