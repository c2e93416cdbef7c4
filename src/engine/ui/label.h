#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

namespace polvera {

struct TextLayout;

/// Rich text: <b>, <i>, <color=#RRGGBB>, with alpha or by name, <size=N> or <size=N%>, <link=ID>, <br>, and <lt> for
/// "<". Values may be quoted. Markup that makes no sense is shown as it stands. A colour tag takes the place of the
/// label's colour, but fades with it.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}, Color tint = kWhite);
    ~Label() override;

    std::string text;
    TextStyle style;

    /// Markup that shows the text exactly as it is: for names that come from other players.
    static std::string Literal(std::string_view text);
    /// Whether uppercase turns i into İ, for every label of this run.
    static void SetTurkishCasing(bool turkish);
    static bool HasTurkishCasing();

    /// The text without its markup.
    std::string PlainText() const;
    /// The room that the text takes at full size, wrapped at `width` if one is given.
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const;
    /// Whether the text sticks out of its rectangle even after shrinking.
    bool Overflows() const;
    /// The id of the link at a point in world space.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;

    void Paint(Painter& painter) override;

private:
    struct Cache;

    /// The cache, emptied if the text or the style has changed.
    Cache& Current() const;
    const TextLayout& Fitted() const;

    std::unique_ptr<Cache> cache;
    float paintedPixelSize = 0;
    std::int64_t paintedFrame = 0;
};

}  // namespace polvera
