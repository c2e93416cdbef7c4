#pragma once

#include "engine/core/color.h"

namespace polvera {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the canvas's units.
struct TextStyle {
    float size = 36;
    bool bold = false;
    bool italic = false;
    bool uppercase = false;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = true;
    /// A text that does not fit its rectangle shrinks, down to this share of its size.
    float smallestScale = 0.6f;
    /// Added between letters, as a share of the size.
    float letterSpacing = 0;
    float lineSpacing = 1;
    /// A dark copy just below the text, which keeps it readable over a bright scene.
    Color shadow = kClear;
    /// Gives every character the same width, so that columns line up.
    bool fixedPitch = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace polvera
