#pragma once

#include <optional>
#include <span>

#include "engine/render/flat_layer.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace polvera {

/// Turns a graphic's shapes into clipped triangles of a flat layer, starting a draw call only when the texture changes.
class Painter {
public:
    /// A last touch to finished shapes. Graphics do not see it, so nothing is rasterised anew for it.
    struct Effect {
        /// In the layer's space.
        Vec2 center;
        /// The share of the way by which everything moves towards the centre.
        float squash = 0;
        /// These two work on the tint, not on a sprite's own colours.
        float brightness = 1;
        float saturation = 1;
    };
    /// The space in which the next shapes are given.
    struct Space {
        /// To the layer's space.
        Mat4 matrix;
        float alpha = 1;
        /// In the layer's space.
        std::optional<Rect> clip;
        Effect effect;
    };
    struct Corner {
        Vec2 position;
        /// 0..1 across the region.
        Vec2 uv;
        Color color;
    };

    Painter(Atlas& atlas, FlatLayer& layer) : atlas(atlas), layer(layer) {}

    Atlas& atlas;

    void SetSpace(const Space& newSpace) { space = newSpace; }
    /// How many pixels one unit covers. A world canvas counts each of its own units as one.
    float PixelsPerUnit() const;
    /// Whether the space is the screen's, only moved and evenly scaled, so that a picture can match it pixel for pixel.
    bool IsUpright() const;
    /// The nearest point that lies on a corner of the pixel grid; the point itself when the space is turned.
    Vec2 SnapToPixel(Vec2 point) const;

    /// The sprite painted for being shown at `scale` times its natural size.
    const AtlasRegion& RegionOf(const Sprite& sprite, float scale = 1);

    /// Convex, with at most eight corners.
    void Polygon(const AtlasRegion& region, std::span<const Corner> corners);
    void Quad(const AtlasRegion& region, Rect rect, Color color, Rect uv = {Vec2(0), Vec2(1)});

private:
    FlatLayer& layer;
    Space space;
};

}  // namespace polvera
