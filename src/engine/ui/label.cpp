/*
 * Shows rich text and answers questions about it, such as its size or the link at a point. The
 * work is cached in two steps: Current parses the markup and builds a typesetter when the text,
 * style or casing differs, and Fitted lays the text out again when the rectangle differs too.
 * Nobody has to report a change, since each use compares the public fields with the cached copies.
 */
#include "engine/ui/label.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/ui/text/text_painting.h"
#include "engine/ui/text/unicode.h"

namespace polvera {
namespace {

// Shared by the labels of a run. Each notices a change the next time it needs its typesetter.
PerRun<bool> turkishCasing;

}  // namespace

// The text, style and casing are the key to the links and the typesetter, and the frame is the key
// to the layout.
struct Label::Cache {
    std::string text;
    TextStyle style;
    bool turkish = false;
    std::vector<std::string> links;
    std::optional<Typesetter> typesetter;

    std::optional<Rect> frame;
    TextLayout layout;
};

Label::Label(std::string text, const TextStyle& style, Color tint)
    : text(std::move(text)), style(style), cache(std::make_unique<Cache>()) {
    color = tint;
}

Label::~Label() = default;

std::string Label::Literal(std::string_view text) {
    return EscapeMarkup(text);
}

void Label::SetTurkishCasing(bool turkish) {
    *turkishCasing = turkish;
}

bool Label::HasTurkishCasing() {
    return *turkishCasing;
}

std::string Label::PlainText() const {
    std::u32string codes;
    for (const RichText::Letter& letter : ParseMarkup(text, {.size = style.size}).letters) codes += letter.code;
    return EncodeUtf8(codes);
}

Vec2 Label::PreferredSize(std::optional<float> width) const {
    // Without a width the limit is infinite, so no line is wrapped for being too long.
    return Current().typesetter->Measure(width.value_or(std::numeric_limits<float>::infinity()));
}

bool Label::Overflows() const {
    return Fitted().overflows;
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
    const Vec2 point = transform.PointToLocal({worldPoint, 0});
    for (const TextLayout::Letter& letter : Fitted().letters) {
        // The link is an index into the cached links. Fitted has just refreshed the cache, so the
        // two belong together.
        if (letter.look.link && letter.cell.Contains(point)) return cache->links[*letter.look.link];
    }
    return std::nullopt;
}

void Label::Paint(Painter& painter) {
    const float pixelSize = style.size * painter.PixelsPerUnit();
    // Counts only if the label was also painted in the frame before: going from 40 to 42 pixels
    // between two frames is zooming, but reappearing at another size is not.
    const bool isZooming = Time::FrameCount() == paintedFrame + 1 && paintedPixelSize > 0 &&
                           std::abs(pixelSize - paintedPixelSize) > 1e-3f;
    paintedPixelSize = pixelSize;
    paintedFrame = Time::FrameCount();
    PaintText(painter, Fitted(), {color, style.shadow, isZooming});
}

Label::Cache& Label::Current() const {
    if (!cache->typesetter || cache->text != text || cache->style != style || cache->turkish != *turkishCasing) {
        RichText rich = ParseMarkup(text, {style.size, style.bold, style.italic});
        // The typesetter has to be built before the links are moved out of the parsed text.
        // Replacing the whole cache also empties the frame, which makes Fitted lay out anew.
        Typesetter typesetter(rich, style, *turkishCasing);
        *cache = {text, style, *turkishCasing, std::move(rich.links), std::move(typesetter)};
    }
    return *cache;
}

const TextLayout& Label::Fitted() const {
    Cache& current = Current();
    // An empty frame equals no rectangle, so a fresh cache always gets its layout here.
    if (current.frame != rect.LocalRect()) {
        current.frame = rect.LocalRect();
        current.layout = current.typesetter->Fit(*current.frame);
    }
    return current.layout;
}

}  // namespace polvera
