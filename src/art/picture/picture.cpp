/*
 * Draws paths with Cairo and hands the result over as a Bitmap. A Picture owns a Surface, which
 * pairs the pixels with the pen that holds matrix, clip and source. Drawing calls set the source,
 * trace the path and then fill or stroke it, which also empties the pen's path for the next call.
 * Glow blurs a shape in a second Surface and paints through it. VectorSprite wraps all this in a
 * function that paints at whatever pixel size it is given.
 */
#include "art/picture/picture.h"

#include <cairo.h>

#include <cstring>

namespace polvera::art {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

Pattern PatternOf(const Brush& brush) {
    const Vec2 from = brush.from, to = brush.to;
    if (brush.kind == Brush::Kind::Solid) {
        // A solid brush keeps its colour in the first stop, so the stops must not be empty.
        const Color color = brush.stops.front().color;
        return {cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), cairo_pattern_destroy};
    }
    Pattern pattern(brush.kind == Brush::Kind::Linear
                        ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                        : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, Distance(from, to)),
                    cairo_pattern_destroy);
    for (const auto& [at, color] : brush.stops) {
        cairo_pattern_add_color_stop_rgba(pattern.get(), at, color.r, color.g, color.b, color.a);
    }
    return pattern;
}

/// Replaces each of `count` bytes, `step` apart, by the mean of those within `radius`. Beyond the ends lie zeros.
void BoxBlurLine(std::uint8_t* line, int count, int step, int radius, std::vector<int>& sums) {
    // `sums[i]` is the total of the first i bytes, so a window costs two lookups whatever the
    // radius. It also keeps the old values while the line is overwritten. The caller lends the
    // vector to save allocations.
    sums.assign(std::size_t(count) + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i * step];
    for (int i = 0; i < count; ++i) {
        // With a radius of 1, the bytes 0, 90, 0 become 30, 30, 30. The divisor stays the full
        // width at the ends, and adding the radius rounds to nearest.
        const int sum = sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
        line[i * step] = std::uint8_t((sum + radius) / (2 * radius + 1));
    }
}

}  // namespace

// The Cairo side of a Picture, and also the one-byte mask that Glow blurs. It owns both handles
// and cannot be copied.
struct Picture::Surface {
    /// Three box blurs come close to a Gaussian one.
    static constexpr int kBlurPasses = 3;

    Surface(cairo_format_t format, int width, int height)
        : image(cairo_image_surface_create(format, width, height)),
          pen(cairo_create(image)),
          width(width),
          height(height) {
        // A pen made for a failed surface carries the error too, so one check covers both. The
        // destructor does not run after a throw here, hence the Release.
        if (cairo_status(pen) == CAIRO_STATUS_SUCCESS) return;
        Release();
        throw std::invalid_argument(fmt::format("a picture cannot be {} by {} pixels", width, height));
    }
    Surface(const Surface&) = delete;
    ~Surface() { Release(); }

    void Release() {
        cairo_destroy(pen);
        cairo_surface_destroy(image);
    }

    // The pen takes its own reference to the pattern, so ours may go at once. The brush's
    // coordinates are fixed to the matrix in force at this moment.
    void Use(const Brush& brush) { cairo_set_source(pen, PatternOf(brush).get()); }

    // Adds to the pen's current path, so the caller must follow it with a fill, stroke or clip,
    // which clears it. Points pass through the matrix as they are added.
    void Trace(const Path& path) {
        for (const auto& [verb, to, first, second] : path.Steps()) {
            switch (verb) {
                case Path::Verb::Move: cairo_move_to(pen, to.x, to.y); break;
                case Path::Verb::Line: cairo_line_to(pen, to.x, to.y); break;
                case Path::Verb::Curve: cairo_curve_to(pen, first.x, first.y, second.x, second.y, to.x, to.y); break;
                case Path::Verb::Close: cairo_close_path(pen); break;
            }
        }
    }

    std::uint8_t* Bytes() const {
        // Cairo may hold back drawing; flushing brings the bytes up to date.
        cairo_surface_flush(image);
        return cairo_image_surface_get_data(image);
    }
    int Stride() const { return cairo_image_surface_get_stride(image); }

    /// For a surface of one byte to a pixel.
    void Blur(int radius) {
        std::uint8_t* bytes = Bytes();
        std::vector<int> sums;
        for (int pass = 0; pass < kBlurPasses; ++pass) {
            // Blurring rows and then columns equals blurring with a square, at far less cost.
            for (int y = 0; y < height; ++y) BoxBlurLine(bytes + y * Stride(), width, 1, radius, sums);
            for (int x = 0; x < width; ++x) BoxBlurLine(bytes + x, height, Stride(), radius, sums);
        }
        // Tells Cairo that the bytes were changed behind its back.
        cairo_surface_mark_dirty(image);
    }

    // Must stay declared before `pen`, whose initialiser uses it.
    cairo_surface_t* image;
    cairo_t* pen;
    int width, height;
};

Brush Brush::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Brush brush(kClear);
    brush.kind = Kind::Linear;
    brush.from = from;
    brush.to = to;
    brush.stops = std::move(stops);
    return brush;
}

Brush Brush::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
    // `to` lies one radius to the right, so PatternOf gets the radius back as a distance.
    Brush brush = Linear(center, center + Vec2(radius, 0), std::move(stops));
    brush.kind = Kind::Radial;
    return brush;
}

Picture::Picture(Vec2 size, int width, int height)
    : size(size), surface(std::make_unique<Surface>(CAIRO_FORMAT_ARGB32, width, height)) {
    // From here on drawing is in units of `size`: a picture of 64 by 64 units on 128 by 128 pixels
    // is drawn at twice the scale.
    Scale(Vec2(width, height) / size);
}

// Defined here because destroying the Surface needs its full type.
Picture::~Picture() = default;

Picture& Picture::Fill(const Brush& brush) {
    surface->Use(brush);
    cairo_paint(surface->pen);
    return *this;
}

Picture& Picture::Fill(const Path& path, const Brush& brush) {
    surface->Use(brush);
    surface->Trace(path);
    cairo_fill(surface->pen);
    return *this;
}

Picture& Picture::Stroke(const Path& path, const Brush& brush, float width, LineEnds ends) {
    const bool isRound = ends == LineEnds::Round;
    surface->Use(brush);
    surface->Trace(path);
    cairo_set_line_width(surface->pen, width);
    cairo_set_line_cap(surface->pen, isRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(surface->pen, isRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(surface->pen);
    return *this;
}

Picture& Picture::Glow(const Path& path, const Brush& brush, float reach) {
    cairo_matrix_t toPixels;
    cairo_get_matrix(surface->pen, &toPixels);
    // The reach in pixels, measured along x and shared among the passes: a reach of 6 at twice the
    // scale gives a radius of 4 and a margin of 12.
    const int radius = int(reach * std::hypot(toPixels.xx, toPixels.yx) / Surface::kBlurPasses);

    // The mask is larger than the picture, so that a shape that leaves the picture does not fade at its edge.
    const int margin = radius * Surface::kBlurPasses;
    Surface mask(CAIRO_FORMAT_A8, surface->width + 2 * margin, surface->height + 2 * margin);
    // The translation comes first, so the margin stays in pixels and is not scaled by the
    // picture's matrix.
    cairo_translate(mask.pen, margin, margin);
    cairo_transform(mask.pen, &toPixels);
    mask.Trace(path);
    cairo_fill(mask.pen);
    mask.Blur(radius);

    Save();
    // Before the matrix is reset, or a gradient would be laid out in pixels. The mask is already
    // in pixels and needs the identity.
    surface->Use(brush);
    cairo_identity_matrix(surface->pen);
    cairo_mask_surface(surface->pen, mask.image, -margin, -margin);
    return Restore();
}

Picture& Picture::Erase(const Path& path) {
    Save();
    cairo_set_operator(surface->pen, CAIRO_OPERATOR_CLEAR);
    // The clear operator ignores the colour; only the shape counts. Restore brings the normal
    // operator back.
    return Fill(path, kBlack).Restore();
}

Picture& Picture::Clip(const Path& path) {
    surface->Trace(path);
    // Narrows whatever clip is in force. Only a Restore to an earlier Save widens it again.
    cairo_clip(surface->pen);
    return *this;
}

Picture& Picture::Translate(Vec2 offset) {
    // Like Rotate and Scale, this affects only what is traced later.
    cairo_translate(surface->pen, offset.x, offset.y);
    return *this;
}

Picture& Picture::Rotate(float angle) {
    cairo_rotate(surface->pen, Radians(angle));
    return *this;
}

Picture& Picture::Scale(Vec2 factor) {
    cairo_scale(surface->pen, factor.x, factor.y);
    return *this;
}

Picture& Picture::Save() {
    cairo_save(surface->pen);
    return *this;
}

Picture& Picture::Restore() {
    cairo_restore(surface->pen);
    return *this;
}

Bitmap Picture::ToBitmap() const {
    // After a mistake, such as a Restore too many, the pen silently ignores everything.
    if (const cairo_status_t status = cairo_status(surface->pen)) {
        throw std::logic_error(fmt::format("a picture was spoilt: {}", cairo_status_to_string(status)));
    }
    Bitmap bitmap(surface->width, surface->height);
    const std::uint8_t* row = surface->Bytes();
    // Rows are a stride apart, which may be more than 4 bytes for each pixel.
    for (int y = 0; y < bitmap.height; ++y, row += surface->Stride()) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t argb;
            // Cairo stores a pixel as one 32-bit number in the machine's byte order, so the shifts
            // work on the whole number.
            std::memcpy(&argb, row + 4 * x, sizeof argb);
            const std::uint32_t alpha = argb >> 24;
            const auto straight = [&](int shift) {
                // Undoes the multiplication by alpha, rounding to nearest: a red of 64 at alpha
                // 128 becomes 128. The test below keeps an alpha of 0 away from the division.
                return std::uint8_t(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
            };
            if (alpha > 0) bitmap.At(x, y) = {straight(16), straight(8), straight(0), std::uint8_t(alpha)};
        }
    }
    return bitmap;
}

SpritePtr VectorSprite(Vec2 size, std::function<void(Picture&)> draw, Border border) {
    // Each call draws afresh on a new Picture. `draw` is kept for later, so whatever it refers to
    // must live as long as the sprite.
    const auto paint = [size, draw = std::move(draw)](int width, int height) {
        Picture picture(size, width, height);
        draw(picture);
        return picture.ToBitmap();
    };
    return std::make_shared<const Sprite>(size, paint, border);
}

}  // namespace polvera::art
