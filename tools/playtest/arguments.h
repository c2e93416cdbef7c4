#pragma once

#include <fmt/format.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "playtest/failure.h"

namespace polvera::playtest {

/// The words of one line, read from left to right. A word that is missing or wrong is a Failure that calls it `what`.
/// Read each in a statement of its own: C++ evaluates a call's arguments in any order.
class Arguments {
public:
    /// Splits at blanks outside double quotes, and drops a comment.
    explicit Arguments(std::string_view line);

    std::string Text(std::string_view what);
    int Int(std::string_view what, int low = std::numeric_limits<int>::min(),
            int high = std::numeric_limits<int>::max());
    double Number(std::string_view what, double low, double high);
    double Seconds() { return Number("SECONDS", 0, 1e9); }

    /// A member of an enumeration, by its name.
    template <Enum E>
    E Member(std::string_view what) {
        const std::string word = Text(what);
        if (const std::optional<E> value = ParseEnum<E>(word)) return *value;
        std::vector<std::string_view> names;
        for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
        throw Failure("{} must be one of {}, not \"{}\"", what, fmt::join(names, ", "), word);
    }

    /// The unread words, for a message. They stay unread.
    std::string Rest() const;
    bool AtEnd() const { return next == words.size(); }
    void ExpectEnd() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

}  // namespace polvera::playtest
