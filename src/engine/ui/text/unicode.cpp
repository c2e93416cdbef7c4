/*
 * Decodes and encodes UTF-8 and finds the capital of a letter. Decoding goes through `TakeCode`,
 * which replaces what is malformed and always uses up at least one byte, so it ends on any input.
 */
#include "engine/ui/text/unicode.h"

#include <bit>
#include <cstdint>

namespace polvera {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// By the length of a sequence.
constexpr char32_t kSmallestCode[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one character off the front.
char32_t TakeCode(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    const auto length = std::size_t(std::countl_one(lead));
    // Only the lead byte goes for now. After a broken sequence, reading resumes at the very next
    // byte.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // Shifting binds tighter than masking, which leaves the payload bits: 0xC3 0xA9 gives 3, then
    // 0xE9.
    char32_t code = lead & 0x7Fu >> length;
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | char32_t(byte & 0x3F);
    }
    // Refuses codes written longer than needed, those beyond Unicode and surrogates.
    if (code < kSmallestCode[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return kReplacement;
    text.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCode(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int following = (code >= kSmallestCode[2]) + (code >= kSmallestCode[3]) + (code >= kSmallestCode[4]);
        // The low byte becomes 0xC0, 0xE0 or 0xF0, and the cast drops the rest. U+20AC gives E2 82
        // AC.
        const char32_t marker = following == 0 ? 0 : 0xFF80u >> following;
        bytes += char(marker | code >> 6 * following);
        while (following-- > 0) bytes += char(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

std::u32string Capitalized(char32_t letter, bool turkish) {
    const auto within = [&](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    if (letter == U'ß') return U"SS";
    // Must come before the block rule below, which would turn U+0131 into the dotted U+0130.
    if (letter == U'ı') return U"I";
    if (letter == U'ÿ') return U"Ÿ";
    if (letter == U'i' && turkish) return U"İ";
    // The gap between the last two ranges leaves out the division sign.
    if (within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ')) return {char32_t(letter - 0x20)};
    // In these blocks each small letter follows its capital.
    if (within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ')) return {char32_t(letter & ~1u)};
    // Here the capitals are odd: U+013A gives U+0139, which maps to itself.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return {char32_t((letter - 1) | 1u)};
    return {letter};
}

}  // namespace polvera
