#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/ui/dev_overlay.h"

namespace polvera {

class BitmapTexture;

inline namespace Torvane {

/// A surface of pixels to draw graphs on, in units of its own: the canvas rectangle spans the pixels, and y runs up.
/// Drawing changes the pixels in memory; ApplyChanges hands them to the texture that GUIDraw shows.
class TextureCanvas {
public:
    enum class LineType { Solid, Dotted, Dashed };

    TextureCanvas(int pixelsWd, int pixelsHt);

    const int pixelsWd, pixelsHt;
    Color color = kWhite;
    /// Replaces the colour's own alpha, unless below 0.
    float alpha = -1;
    /// Lays each pixel over what is there by its alpha, instead of replacing it.
    bool alphaBlend = false;
    LineType lineType = LineType::Solid;
    /// Pixels between the dots of a dotted line, and the length of a dashed line's dashes and gaps.
    int dotInterval = 5;
    int dashInterval = 5;
    /// Pixels between the points at which a function is taken.
    int functionResolution = 3;

    /// In units: what the pixels span, from (x, y) at the bottom left.
    void SetCanvasRect(float x, float y, float width, float height);
    /// Nothing outside it is drawn; units.
    void SetClipArea(float x, float y, float width, float height);
    void ClearClipArea();

    void MoveTo(float x, float y);
    /// From the pen to the point, which becomes the pen.
    void LineTo(float x, float y);
    void Line(float x0, float y0, float x1, float y1);
    void HorizontalLine(float y);
    void VerticalLine(float x);
    void Circumference(float x, float y, float radius);
    void Circle(float x, float y, float radius);
    void Ellipse(float x, float y, float radiusX, float radiusY);
    void FillEllipse(float x, float y, float radiusX, float radiusY);
    void Dot(float x, float y);
    /// Two strokes of `size` pixels through the point.
    void Cross(float x, float y, int size);
    void FillRect(float x, float y, float width, float height);
    /// Lines every `stepX` and `stepY` units from the rectangle's minimum.
    void Grid(float stepX, float stepY);
    void Clear(Color background = kClear);
    /// Plots y = function(x) across the canvas, as a line or filled down to its bottom.
    void Function(const std::function<float(float)>& function);
    void SolidFunction(const std::function<float(float)>& function);

    /// Keeps a copy of the pixels, and puts it back.
    void Save();
    void Restore();

    /// Hands the pixels to the texture, if they changed since it last had them.
    void ApplyChanges();
    /// Shows the texture at its own size, or stretched over the area; screen pixels from the top left.
    void GUIDraw(float x, float y);
    void GUIStretchDraw(OverlayArea area);
    void DestroyTexture();

    /// Row 0 is the top, as a picture is stored.
    const Bitmap& Pixels() const { return pixels; }
    bool HasTexture() const { return bool(texture); }

private:
    struct PixelPoint {
        int x, y;
    };
    struct Area {
        Vec2 min, max;
    };
    PixelPoint ToPixel(float x, float y) const;
    float ToUnitsX(int px) const { return rect.min.x + float(px) / scale.x; }
    void Plot(int px, int py);
    void PlotLine(PixelPoint from, PixelPoint to);
    void PlotEllipse(PixelPoint center, int radiusX, int radiusY, bool filled);
    void Span(int fromX, int toX, int py);

    Bitmap pixels;
    std::optional<Bitmap> saved;
    Area rect;
    Vec2 scale;
    /// In pixels, inclusive.
    std::optional<Area> clip;
    Vec2 pen{0};
    bool changed = true;
    std::shared_ptr<BitmapTexture> texture;
};

}  // namespace Torvane
}  // namespace polvera
