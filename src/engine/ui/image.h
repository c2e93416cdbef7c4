#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace polvera {

/// Which part of an image its fill amount uncovers.
enum class FillMethod { None, FromLeft, FromRight, FromBottom, Clockwise };

/// A tinted sprite, or a plain rectangle without one. A sprite with a border is sliced: only its middle stretches.
class Image : public Graphic {
public:
    explicit Image(SpritePtr sprite = nullptr, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

    SpritePtr sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// How far it is drawn beyond each side of its rectangle: room for a glow, or, if negative, for a finger.
    Vec2 overhang;
    /// Clockwise starts at twelve o'clock, and does not slice.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;

    void Paint(Painter& painter) override;

private:
    Rect Area() const;
    Rect Uncovered(Rect area) const;
    void PaintSlices(Painter& painter, Rect area) const;
    void PaintClock(Painter& painter, Rect area) const;
};

/// Shows a texture as it is, such as what a camera has drawn.
class TextureView : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void Paint(Painter& painter) override;
};

}  // namespace polvera
