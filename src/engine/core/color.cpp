/*
 * Reads a colour from hex text, giving nothing for malformed input, and decodes sRGB channels to
 * linear light while leaving alpha as it is.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace polvera {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has no digits for it.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single 8 gives 8/15, the same as 88 with 136/255.
        channels[i] = float(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Vec4 Color::Linear() const {
    const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b), a};
}

}  // namespace polvera
