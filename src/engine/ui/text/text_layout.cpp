/*
 * Measures a text once, breaks it into lines for a given room and places its letters there. The
 * constructor stores advances and gaps at full size; nothing is measured again when the text
 * shrinks, as the room is divided by the scale instead. `Fit` asks `ScaleFor` for the scale,
 * breaks the text once more at that scale and walks down the lines from the top of the frame, with
 * y upwards.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/unicode.h"

namespace polvera {
namespace {

// As shares of the size.
constexpr float kLineHeight = 1.17f;
constexpr float kFixedPitch = 0.6f;

/// Keeps rounding from wrapping a text in a rectangle of its own preferred size.
constexpr float kTolerance = 0.01f;
// Eight halvings narrow a span from 0.6 to 1 down to about 0.0016.
constexpr int kShrinkSteps = 8;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t';
}

}  // namespace

Typesetter::Typesetter(const RichText& text, const TextStyle& style, bool turkishCasing) : style(style) {
    letters.reserve(text.letters.size() + 1);
    for (const auto& [code, look] : text.letters) {
        // One character can become two, as ß does, and both take its look.
        for (const char32_t shown : style.uppercase ? Capitalized(code, turkishCasing) : std::u32string{code}) {
            if (shown == U'\n' || IsBlank(shown) || !IsControl(shown)) Append(shown, look);
        }
    }
    // The loops of `AddLine` stop at this line break instead of checking for the end. It also
    // gives an empty last line its height.
    Append(U'\n', {.size = style.size});
}

void Typesetter::Append(char32_t code, const Look& look) {
    Font& font = Font::Get(look.bold, look.italic);
    const Glyph& glyph = font.GlyphOf(IsControl(code) ? U' ' : code);
    // Glyph indices only mean something within one face, so letters of different faces are not
    // kerned.
    const bool isKerned = !style.fixedPitch && !letters.empty() && letters.back().look.bold == look.bold &&
                          letters.back().look.italic == look.italic;
    const float gap = style.letterSpacing + (isKerned ? font.Kerning(letters.back().glyph, glyph) : 0);
    const float advance = style.fixedPitch ? kFixedPitch : glyph.advance;
    letters.push_back({code, glyph, look, advance * look.size, gap * look.size});
}

std::size_t Typesetter::AddLine(Block& block, std::size_t begin, float width) const {
    // An empty line is as high as its line break.
    Line line{begin, begin, 0, letters[begin].look.size};
    std::optional<Line> wholeWords;
    for (; letters[line.end].code != U'\n'; ++line.end) {
        const Letter& letter = letters[line.end];
        const bool isFirst = line.end == begin;
        // At the first blank after a word, keeps the line as it stood before that blank, the place
        // to fall back to. This must come before the width check, so that a blank which is itself
        // too wide still ends the line after a whole word.
        if (IsBlank(letter.code) && !isFirst && !IsBlank(letters[line.end - 1].code)) wholeWords = line;
        const float widthWithIt = line.width + (isFirst ? 0 : letter.gap) + letter.advance;
        // The first letter is taken however narrow the room, or the line would never advance.
        if (widthWithIt > width + kTolerance && !isFirst) {
            block.splitsWord |= !wholeWords;
            line = wholeWords.value_or(line);
            break;
        }
        line.width = widthWithIt;
        line.size = std::max(line.size, letter.look.size);
    }
    block.lines.push_back(line);

    // Blanks at the break are dropped, and so is a line break right after them, which would
    // otherwise add an empty line.
    std::size_t next = line.end;
    while (IsBlank(letters[next].code)) ++next;
    return letters[next].code == U'\n' ? next + 1 : next;
}

Typesetter::Block Typesetter::Break(float width) const {
    Block block;
    for (std::size_t next = 0; next < letters.size();) {
        // Line spacing applies between lines, so the first one keeps its plain height.
        const float spacing = next == 0 ? 1 : style.lineSpacing;
        next = AddLine(block, next, width);
        block.size.x = std::max(block.size.x, block.lines.back().width);
        block.size.y += block.lines.back().size * kLineHeight * spacing;
    }
    return block;
}

Typesetter::Block Typesetter::BreakFor(Vec2 room) const {
    // With infinite width, only line breaks end a line.
    return Break(style.wraps ? room.x : std::numeric_limits<float>::infinity());
}

bool Typesetter::Fits(const Block& block, Vec2 room) const {
    // The air above the first line and below the last may stick out: a line fits a rectangle as high as its size.
    const float air = (kLineHeight - 1) * block.lines.front().size;
    // One line of size 36 is 42.12 high with 6.12 of air, so it fits a height of 36.
    return block.size.x <= room.x + kTolerance && block.size.y - air <= room.y + kTolerance;
}

float Typesetter::ScaleFor(Vec2 room) const {
    // The lower bound also keeps the divisions by the scale away from zero.
    const float smallest = Clamp(style.smallestScale, 0.01f, 1.0f);
    // Smaller letters read better than a word cut in two.
    for (const bool maySplit : {false, true}) {
        const auto fitsAt = [&](float scale) {
            const Block block = BreakFor(room / scale);
            return Fits(block, room / scale) && (maySplit || !block.splitsWord);
        };
        if (fitsAt(1)) return 1;
        // If even the smallest scale fails, the second pass allows split words. If that fails too,
        // the text gets the smallest scale and `Fit` reports the overflow.
        if (!fitsAt(smallest)) continue;
        // Halves the span while `fitting` stays a scale that passed the test, so the result needs
        // no further check.
        float fitting = smallest, tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }
    return smallest;
}

TextLayout Typesetter::Fit(Rect frame) const {
    TextLayout layout;
    // Only the closing line break is there, so the text is empty.
    if (letters.size() == 1) return layout;
    const float scale = ScaleFor(frame.Size());
    const Block block = BreakFor(frame.Size() / scale);
    layout.overflows = !Fits(block, frame.Size() / scale);
    layout.letters.reserve(letters.size());

    // Both alignments count 0, 1, 2: the halves of the spare room that go before the text.
    const Vec2 spareBefore = Vec2(int(style.align), int(style.verticalAlign)) / 2.0f;
    const float capHeight = Font::Get(style.bold, style.italic).CapHeight();
    // With a frame 100 high, a block of 60 and middle alignment, the first line starts 20 below
    // the top. An overflowing block has negative spare room and sticks out by the same rule.
    float bottom = frame.max.y - (frame.Height() - block.size.y * scale) * spareBefore.y;
    for (const Line& line : block.lines) {
        const float height = line.size * scale * kLineHeight;
        bottom -= height * (line.begin == 0 ? 1 : style.lineSpacing);
        // The capitals stand in the middle of their line, which is what makes a caption look centred.
        Vec2 pen(frame.min.x + (frame.Width() - line.width * scale) * spareBefore.x,
                 bottom + (height - line.size * scale * capHeight) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters[i];
            // The gap before the next letter belongs to this cell, so the cells of a line meet
            // without holes.
            const float next = pen.x + (letter.advance + (i + 1 < line.end ? letters[i + 1].gap : 0)) * scale;
            // Centres the glyph in a fixed pitch: at size 10, an advance of 0.3 in a cell of 6 is
            // moved by 1.5. Otherwise both advances are equal and the inset is zero.
            const Vec2 inset((letter.advance - letter.glyph.advance * letter.look.size) * scale / 2, 0);
            layout.letters.push_back(
                {letter.code, letter.glyph, letter.look, pen + inset, {{pen.x, bottom}, {next, bottom + height}}});
            layout.letters.back().look.size *= scale;
            pen.x = next;
        }
    }
    return layout;
}

}  // namespace polvera
