/*
 * Derives new pictures from a bitmap, leaving the original as it was, and writes it to a PNG
 * through Cairo. SavePng goes through Premultiplied because Cairo's ARGB32 format expects colours
 * already multiplied by alpha.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>
#include <fmt/core.h>

#include <stdexcept>

namespace polvera {

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int r = 0, g = 0, b = 0, alpha = 0, weights = 0;
            for (int corner = 0; corner < 4; ++corner) {
                // At an odd edge the last column or row is read twice: a width of 5 gives 3, whose
                // last pixel reads column 4 both times.
                const Pixel p = At(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
                // An opaque pixel weighs 4081 and a clear one 1, so the sum is never zero and four
                // clear pixels still keep their mean colour.
                const int weight = p.a * 16 + 1;
                r += p.r * weight, g += p.g * weight, b += p.b * weight, alpha += p.a, weights += weight;
            }
            const auto mean = [](int sum, int count) { return std::uint8_t((sum + count / 2) / count); };
            half.At(x, y) = {mean(r, weights), mean(g, weights), mean(b, weights), mean(alpha, 4)};
        }
    }
    return half;
}

Bitmap Bitmap::Premultiplied() const {
    Bitmap result = *this;
    for (Pixel& p : result.pixels) {
        for (std::uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::uint8_t((*channel * p.a + 127) / 255);
    }
    return result;
}

Bitmap Bitmap::FlippedVertically() const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.begin() + y * width, width, result.pixels.begin() + (height - 1 - y) * width);
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint32_t> argb;
    argb.reserve(pixels.size());
    for (const Pixel p : Premultiplied().pixels) argb.push_back(std::uint32_t(p.a) << 24 | p.r << 16 | p.g << 8 | p.b);

    // Cairo draws on this memory without copying it, so argb must outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace polvera
