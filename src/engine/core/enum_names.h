#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of an enumeration's members, read from its declaration, so that JSON keys and text keys cannot drift from
// the code. Works for scoped enumerations whose values lie in 0..kEnumLimit<E> - 1.
namespace polvera {

/// Specialise for an enumeration with larger values.
template <typename E>
inline constexpr int kEnumLimit = 40;

namespace detail {

template <auto Value>
constexpr std::string_view MemberName() {
    // "... Value = Space::Enum::Member; ..." for a member and "... Value = (Space::Enum)7; ..." for a gap.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <typename E, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}

template <typename E>
inline constexpr auto kMemberNames = MemberNames<E>(std::make_integer_sequence<int, kEnumLimit<E>>());

}  // namespace detail

template <typename E>
concept Enum = std::is_enum_v<E>;

/// Empty for a value that is no member.
template <Enum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kMemberNames<E>.size() ? detail::kMemberNames<E>[index] : std::string_view();
}

template <Enum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int value = 0; value < kEnumLimit<E> && !name.empty(); ++value) {
        if (EnumName(static_cast<E>(value)) == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

/// Every member, by rising value.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value = 0; value < kEnumLimit<E>; ++value) {
        if (!EnumName(static_cast<E>(value)).empty()) values.push_back(static_cast<E>(value));
    }
    return values;
}

}  // namespace polvera
