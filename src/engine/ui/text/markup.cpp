/*
 * Turns text with tags into letters that each carry their own look, and escapes plain text for the
 * way back. The parser cuts the markup before each '<', so a piece is at most one tag and the text
 * after it. `Obey` acts on the tag first, then `Append` stamps the text with the innermost open
 * value of each kind. Each kind has a stack of its own, which is what lets tags overlap.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text/unicode.h"

namespace polvera {
namespace {

constexpr float kLargestSize = 1000;
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"red", Color::Hex(0xFF0000)},
    {"green", Color::Hex(0x00FF00)},
    {"blue", Color::Hex(0x0000FF)},
    {"yellow", Color::Hex(0xFFEB04)},
    {"orange", Color::Hex(0xFF8000)},
};

std::string_view Unquoted(std::string_view value) {
    // The length check matters for a lone quote, which is both first and last.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value, float plainSize) {
    const bool isShare = value.ends_with('%');
    if (isShare) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number, so "12px" is refused.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // A share is of the plain size, not of the size tag around it: 50% of a plain 36 is 18 at any
    // depth.
    const float size = isShare ? plainSize * number / 100 : number;
    // Written so that NaN, which from_chars accepts, fails the comparison too.
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

/// The values of the open tags of one kind.
template <typename T>
class OpenTags {
public:
    // A value that could not be read opens nothing, and the false result makes the parser show the
    // tag as text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    // True even when nothing is open, so a surplus closing tag vanishes instead of showing up as
    // text.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

private:
    std::vector<T> values;
};

// Good for one text: `Parse` moves the result out, hence the && on it. The plain look is held by
// reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const Look& plain) : plain(plain) {}

    RichText Parse(std::string_view markup) && {
        while (!markup.empty()) {
            // The search starts at 1 to pass over the '<' that opens the piece, so no piece is
            // empty and the loop moves on: "a<b>c" gives "a" and "<b>c".
            const std::string_view piece = markup.substr(0, markup.find('<', 1));
            const std::size_t close = piece.find('>');
            const bool isTag = piece.front() == '<' && close != piece.npos && Obey(piece.substr(1, close - 1));
            Append(isTag ? piece.substr(close + 1) : piece);
            markup.remove_prefix(piece.size());
        }
        return std::move(result);
    }

private:
    bool Append(std::string_view text) {
        const Look look{sizes.Innermost().value_or(plain.size), bold.Innermost().value_or(plain.bold),
                        italic.Innermost().value_or(plain.italic), colors.Innermost(), links.Innermost()};
        // Cutting at '<' cannot split a character, since no byte of a longer UTF-8 sequence is
        // ASCII.
        for (const char32_t code : DecodeUtf8(text)) result.letters.push_back({code, look});
        return true;
    }

    /// False when it is no tag.
    bool Obey(std::string_view tag) {
        if (tag == "br") return Append("\n");
        if (tag == "lt") return Append("<");
        if (tag == "b") return bold.Open(true);
        if (tag == "i") return italic.Open(true);
        if (tag == "/b") return bold.Close();
        if (tag == "/i") return italic.Close();
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return sizes.Close();
        if (tag == "/link") return links.Close();

        // Without a '=' the search result wraps to 0 and the value is the whole tag, but then no
        // prefix below matches.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag.starts_with("color=")) return colors.Open(ParseColor(value));
        if (tag.starts_with("size=")) return sizes.Open(ParseSize(value, plain.size));
        if (!tag.starts_with("link=")) return false;
        // Letters hold the index of the target, not its text, so a long link is stored once.
        result.links.emplace_back(value);
        return links.Open(result.links.size() - 1);
    }

    const Look& plain;
    OpenTags<bool> bold, italic;
    OpenTags<float> sizes;
    OpenTags<Color> colors;
    OpenTags<std::size_t> links;
    RichText result;
};

}  // namespace

RichText ParseMarkup(std::string_view markup, const Look& plain) {
    return Parser(plain).Parse(markup);
}

std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    for (const char byte : text) {
        markup += byte;
        // Completes the '<' just written to the tag "<lt>", so "a<b" becomes "a<lt>b". A '>' means
        // nothing without a '<' before it and stays as it is.
        if (byte == '<') markup += "lt>";
    }
    return markup;
}

}  // namespace polvera
