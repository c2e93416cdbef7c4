#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace polvera {

/// What the tags round a character make of it.
struct Look {
    float size = 0;
    bool bold = false;
    bool italic = false;
    /// Without one, the label's own.
    std::optional<Color> color;
    /// Into `RichText::links`.
    std::optional<std::size_t> link;
};

/// A text with its tags worked out.
struct RichText {
    struct Letter {
        char32_t code;
        Look look;
    };
    std::vector<Letter> letters;
    std::vector<std::string> links;
};

/// Never fails: what is not a tag is text. Tags may overlap or stay open, and one closed too often is passed over.
RichText ParseMarkup(std::string_view markup, const Look& plain);
/// Markup that parses to exactly this text.
std::string EscapeMarkup(std::string_view text);

}  // namespace polvera
