/*
 * Rasterises lines, ellipses, rectangles and function graphs into a bitmap in memory and uploads
 * it to a texture when it is shown. Shape methods take positions in units, turn them into pixels
 * with ToPixel, and end in Plot, which applies the bounds, the clip area, the colour and the
 * blending. Rectangle, clip, colour and line type are read at the moment of drawing, so they must
 * be set before the shape they are meant for. Plot, Clear and Restore raise the changed flag,
 * which ApplyChanges uses to skip needless uploads.
 */
#include "game/car/telemetry/texture_canvas.h"

#include <cmath>

#include "engine/render/texture.h"

namespace polvera {
inline namespace Torvane {

TextureCanvas::TextureCanvas(int pixelsWd, int pixelsHt)
    : pixelsWd(std::max(1, pixelsWd)), pixelsHt(std::max(1, pixelsHt)), pixels(this->pixelsWd, this->pixelsHt) {
    SetCanvasRect(0, 0, float(this->pixelsWd), float(this->pixelsHt));
}

void TextureCanvas::SetCanvasRect(float x, float y, float width, float height) {
    rect = {{x, y}, {x + width, y + height}};
    // Pixels per unit: 200 pixels over a width of 10 give 20. A zero extent falls back to 1, which
    // avoids a division by zero here and in ToUnitsX.
    scale = {width != 0 ? float(pixelsWd) / width : 1, height != 0 ? float(pixelsHt) / height : 1};
}

void TextureCanvas::SetClipArea(float x, float y, float width, float height) {
    // The corners are kept in pixels, so a later SetCanvasRect does not move the clip area. Taking
    // the min and max below lets a negative width or height work too.
    const PixelPoint low = ToPixel(x, y), high = ToPixel(x + width, y + height);
    clip = Area{{float(std::min(low.x, high.x)), float(std::min(low.y, high.y))},
                {float(std::max(low.x, high.x)), float(std::max(low.y, high.y))}};
}

void TextureCanvas::ClearClipArea() {
    clip.reset();
}

TextureCanvas::PixelPoint TextureCanvas::ToPixel(float x, float y) const {
    // Halves round to even, so that a grid of half-pixel coordinates spreads evenly.
    return {int(std::nearbyint((x - rect.min.x) * scale.x)), int(std::nearbyint((y - rect.min.y) * scale.y))};
}

void TextureCanvas::Plot(int px, int py) {
    // Shapes may run past the edges and rely on this test to drop those pixels. A point on the
    // rectangle's right edge maps to column pixelsWd, one past the last.
    if (px < 0 || py < 0 || px >= pixelsWd || py >= pixelsHt) return;
    if (clip &&
        (float(px) < clip->min.x || float(px) > clip->max.x || float(py) < clip->min.y || float(py) > clip->max.y))
        return;
    Color paint = color;
    if (alpha >= 0) paint.a = alpha;
    Pixel& pixel = pixels.At(px, pixelsHt - 1 - py);
    if (alphaBlend) {
        const Color under = pixel.ToColor();
        const float a = Clamp01(paint.a);
        // Alpha accumulates: 0.5 laid over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
        paint = {Lerp(under.r, paint.r, a), Lerp(under.g, paint.g, a), Lerp(under.b, paint.b, a),
                 a + under.a * (1 - a)};
    }
    pixel = Pixel::From(paint);
    changed = true;
}

void TextureCanvas::PlotLine(PixelPoint from, PixelPoint to) {
    // Bresenham's walk; the line type counts its steps.
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1, stepY = from.y < to.y ? 1 : -1;
    // The error decides which axis moves, and both may in one step. From (0, 0) to (3, 1) it
    // starts at 3 - 1 = 2, and the walk visits (0, 0), (1, 0), (2, 1), (3, 1).
    int error = dx + dy, step = 0;
    for (PixelPoint at = from;; ++step) {
        // With intervals of 5, dots fall on steps 0, 5, 10, while dashes cover steps 0 to 4 and
        // leave 5 to 9 empty. The max keeps an interval of 0 from dividing by zero. The pattern
        // starts afresh with each call.
        const bool shown = lineType == LineType::Solid    ? true
                           : lineType == LineType::Dotted ? step % std::max(1, dotInterval) == 0
                                                          : step / std::max(1, dashInterval) % 2 == 0;
        if (shown) Plot(at.x, at.y);
        if (at.x == to.x && at.y == to.y) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

void TextureCanvas::Span(int fromX, int toX, int py) {
    for (int px = fromX; px <= toX; ++px) Plot(px, py);
}

void TextureCanvas::PlotEllipse(PixelPoint center, int radiusX, int radiusY, bool filled) {
    radiusX = std::abs(radiusX);
    radiusY = std::abs(radiusY);
    if (radiusX == 0 && radiusY == 0) return Plot(center.x, center.y);
    // Row by row: each row's half-width, and for the outline the run to the next row's, so that it has no gaps.
    const auto halfWidth = [&](int row) {
        if (radiusY == 0) return float(radiusX);
        const float share = 1 - Square(float(row) / float(radiusY));
        return share <= 0 ? 0.0f : float(radiusX) * std::sqrt(share);
    };
    for (int row = -radiusY; row <= radiusY; ++row) {
        const int half = int(std::nearbyint(halfWidth(row)));
        if (filled) {
            Span(center.x - half, center.x + half, center.y + row);
            continue;
        }
        // Down to the next row out, so that the outline has no gaps; the top and bottom rows are whole.
        const int next = int(std::nearbyint(halfWidth(std::abs(row) + 1)));
        // For both radii 3 the half-widths of rows 0 to 3 are 3, 3, 2, 0. Row 2 therefore draws
        // offsets 1 to 2 on each side, which joins it to the single pixel of row 3.
        const int from = std::abs(row) == radiusY ? 0 : std::min(half, next + 1);
        for (int x = from; x <= half; ++x) {
            Plot(center.x - x, center.y + row);
            Plot(center.x + x, center.y + row);
        }
    }
}

void TextureCanvas::MoveTo(float x, float y) {
    pen = {x, y};
}

void TextureCanvas::LineTo(float x, float y) {
    Line(pen.x, pen.y, x, y);
}

void TextureCanvas::Line(float x0, float y0, float x1, float y1) {
    PlotLine(ToPixel(x0, y0), ToPixel(x1, y1));
    pen = {x1, y1};
}

void TextureCanvas::HorizontalLine(float y) {
    const int py = ToPixel(rect.min.x, y).y;
    PlotLine({0, py}, {pixelsWd - 1, py});
}

void TextureCanvas::VerticalLine(float x) {
    const int px = ToPixel(x, rect.min.y).x;
    PlotLine({px, 0}, {px, pixelsHt - 1});
}

void TextureCanvas::Circumference(float x, float y, float radius) {
    Ellipse(x, y, radius, radius);
}

void TextureCanvas::Circle(float x, float y, float radius) {
    FillEllipse(x, y, radius, radius);
}

void TextureCanvas::Ellipse(float x, float y, float radiusX, float radiusY) {
    PlotEllipse(ToPixel(x, y), int(std::nearbyint(radiusX * scale.x)), int(std::nearbyint(radiusY * scale.y)), false);
}

void TextureCanvas::FillEllipse(float x, float y, float radiusX, float radiusY) {
    PlotEllipse(ToPixel(x, y), int(std::nearbyint(radiusX * scale.x)), int(std::nearbyint(radiusY * scale.y)), true);
}

void TextureCanvas::Dot(float x, float y) {
    const PixelPoint at = ToPixel(x, y);
    Plot(at.x, at.y);
}

void TextureCanvas::Cross(float x, float y, int size) {
    const PixelPoint at = ToPixel(x, y);
    const int half = size / 2;
    PlotLine({at.x - half, at.y}, {at.x + half, at.y});
    PlotLine({at.x, at.y - half}, {at.x, at.y + half});
}

void TextureCanvas::FillRect(float x, float y, float width, float height) {
    const PixelPoint a = ToPixel(x, y), b = ToPixel(x + width, y + height);
    // The far row and column are left out, so rectangles that share an edge do not overlap: at
    // scale 1, 0 to 10 fills columns 0 to 9 and 10 to 20 starts at 10.
    for (int py = std::min(a.y, b.y); py < std::max(a.y, b.y); ++py)
        Span(std::min(a.x, b.x), std::max(a.x, b.x) - 1, py);
}

void TextureCanvas::Grid(float stepX, float stepY) {
    // A step of 0 or less would never reach the end of the loop, so it turns that set of lines
    // off.
    if (stepX > 0) {
        for (float x = rect.min.x; x <= rect.max.x; x += stepX) VerticalLine(x);
    }
    if (stepY > 0) {
        for (float y = rect.min.y; y <= rect.max.y; y += stepY) HorizontalLine(y);
    }
}

void TextureCanvas::Clear(Color background) {
    std::ranges::fill(pixels.pixels, Pixel::From(background));
    changed = true;
}

void TextureCanvas::Function(const std::function<float(float)>& function) {
    const int step = std::max(1, functionResolution);
    std::optional<PixelPoint> last;
    // The bound runs one step past the width so that the last column is sampled too: 11 columns at
    // step 3 give x = 0, 3, 6, 9 and then 12, cut to 10.
    for (int px = 0; px < pixelsWd + step; px += step) {
        const int x = std::min(px, pixelsWd - 1);
        const PixelPoint point{x, ToPixel(rect.min.x, function(ToUnitsX(x))).y};
        if (last) PlotLine(*last, point);
        last = point;
        if (x == pixelsWd - 1) break;
    }
}

void TextureCanvas::SolidFunction(const std::function<float(float)>& function) {
    const int step = std::max(1, functionResolution);
    for (int px = 0; px < pixelsWd; px += step) {
        const int top = ToPixel(rect.min.x, function(ToUnitsX(px))).y;
        // One sample serves the whole step, so the fill is made of bars, each rising from pixel
        // row 0 and not from y = 0.
        for (int x = px; x < std::min(px + step, pixelsWd); ++x) PlotLine({x, 0}, {x, top});
    }
}

void TextureCanvas::Save() {
    saved = pixels;
}

void TextureCanvas::Restore() {
    if (!saved) return;
    pixels = *saved;
    changed = true;
}

void TextureCanvas::ApplyChanges() {
    if (!changed && texture) return;
    // The overlay takes its pictures' colours as premultiplied by their alpha.
    if (!texture) {
        texture = std::make_shared<BitmapTexture>(pixels.Premultiplied());
    } else {
        texture->Paste(pixels.Premultiplied(), 0, 0);
    }
    changed = false;
}

void TextureCanvas::GUIDraw(float x, float y) {
    GUIStretchDraw({x, y, float(pixelsWd), float(pixelsHt)});
}

void TextureCanvas::GUIStretchDraw(OverlayArea area) {
    ApplyChanges();
    DevOverlay::Picture(area, texture);
}

void TextureCanvas::DestroyTexture() {
    texture.reset();
    changed = true;
}

}  // namespace Torvane
}  // namespace polvera
