#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "art/picture/path.h"
#include "engine/render/bitmap.h"
#include "engine/ui/sprite.h"

namespace polvera::art {

/// What a shape is painted with: a colour or a gradient.
struct Brush {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        /// 0..1 along the gradient.
        float at;
        Color color;
    };

    Brush(Color color) : stops{{0, color}} {}
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Brush Radial(Vec2 center, float radius, std::vector<Stop> stops);

    Kind kind = Kind::Solid;
    Vec2 from, to;
    std::vector<Stop> stops;
};

enum class LineEnds { Flat, Round };

/// A surface for vector drawing, clear at first. Its origin is the top left, and its units are the caller's own, so
/// that one drawing serves every resolution.
///
///     Picture picture({100, 100}, 256, 256);
///     picture.Glow(disc, kBlack, 8).Fill(disc, kWhite).Stroke(disc, red, 4);
class Picture {
public:
    /// `size` units cover this many pixels.
    Picture(Vec2 size, int width, int height);
    ~Picture();

    const Vec2 size;
    /// The whole picture, less a margin all round.
    Rect Area(float margin = 0) const { return {Vec2(margin), size - margin}; }

    /// Covers everything inside the clip.
    Picture& Fill(const Brush& brush);
    Picture& Fill(const Path& path, const Brush& brush);
    Picture& Stroke(const Path& path, const Brush& brush, float width, LineEnds ends = LineEnds::Flat);
    /// Fills the shape blurred, so that it fades out `reach` beyond its edge: a glow or a soft shadow.
    Picture& Glow(const Path& path, const Brush& brush, float reach);
    /// Makes the inside of the shape clear again.
    Picture& Erase(const Path& path);

    // These act on what is drawn afterwards, up to the Restore that matches the last Save.
    Picture& Clip(const Path& path);
    Picture& Translate(Vec2 offset);
    /// Degrees, clockwise.
    Picture& Rotate(float angle);
    Picture& Scale(Vec2 factor);
    Picture& Save();
    Picture& Restore();

    Bitmap ToBitmap() const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface;
};

/// A sprite that is drawn when it is first seen, at the resolution at which it is seen.
SpritePtr VectorSprite(Vec2 size, std::function<void(Picture&)> draw, Border border = {});

}  // namespace polvera::art
