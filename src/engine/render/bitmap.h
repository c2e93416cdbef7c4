#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace polvera {

/// An sRGB colour in four bytes, as the graphics device takes it.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel From(Color color) {
        const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Row 0 is the top; alpha is not premultiplied.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear)
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), Pixel::From(fill)) {}

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }

    /// Half the size, rounded up. Colours are averaged by their alpha, so clear pixels leave no fringe.
    Bitmap Halved() const;
    Bitmap Premultiplied() const;
    Bitmap FlippedVertically() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace polvera
