#pragma once

#include <vector>

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_style.h"

namespace polvera {

/// Where each glyph of a text goes, in the canvas's units. It knows nothing of pixels.
struct TextLayout {
    struct Letter {
        char32_t code;
        Glyph glyph;
        /// With the size that is left after shrinking.
        Look look;
        /// On the baseline.
        Vec2 pen;
        /// From this letter to the next, and the height of the line.
        Rect cell;
    };
    std::vector<Letter> letters;
    bool overflows = false;
};

/// A text measured letter by letter, ready to be broken into lines for any rectangle.
class Typesetter {
public:
    Typesetter(const RichText& text, const TextStyle& style, bool turkishCasing);

    /// At full size, wrapped at `width`.
    Vec2 Measure(float width) const { return Break(width).size; }
    /// Wrapped, shrunk and aligned as the style says.
    TextLayout Fit(Rect frame) const;

private:
    struct Letter {
        char32_t code;
        Glyph glyph;
        Look look;
        float advance;
        /// Kerning and spacing before the letter, unless it starts a line.
        float gap;
    };
    struct Line {
        std::size_t begin, end;
        float width;
        /// Of its largest letter.
        float size;
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    void Append(char32_t code, const Look& look);
    Block Break(float width) const;
    /// Adds the line that starts at `begin` and returns where the next one does.
    std::size_t AddLine(Block& block, std::size_t begin, float width) const;
    Block BreakFor(Vec2 room) const;
    bool Fits(const Block& block, Vec2 room) const;
    float ScaleFor(Vec2 room) const;

    TextStyle style;
    std::vector<Letter> letters;  // the last is always a line break
};

}  // namespace polvera
