#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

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

    bool operator==(const TextStyle&) const = default;
};

/// Rich text: <b>, <i>, <color=#RRGGBB>, <size=N> or <size=N%>, <link=ID> and <br>.
/// Markup that makes no sense is shown as it stands.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}, Color tint = kWhite);

    std::string text;
    TextStyle style;

    /// Markup that shows the text exactly as it is: for names that come from other players.
    static std::string Literal(std::string_view text);

    /// The text without its markup.
    std::string PlainText() const;
    /// The room that the text takes at full size, wrapped at `width` if one is given.
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const;
    /// Whether the text sticks out of its rectangle even after shrinking.
    bool Overflows() const;
    /// The id of the link at a point in world space.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;

    void Paint(Painter& painter) override;
};

}  // namespace polvera
