#pragma once

#include <string>
#include <string_view>

namespace polvera {

/// Each byte that is not part of a sound sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The capital of a Latin letter, which for ß is two letters. In Turkish, i keeps its dot.
std::u32string Capitalized(char32_t letter, bool turkish);

constexpr bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

}  // namespace polvera
