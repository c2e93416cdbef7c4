#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/realtime/net_value.h"

namespace polvera::realtime {

/// A lobby's filter on the properties that rooms list, in a small SQL-like language:
///     C0 = 0 AND C1 BETWEEN 2 AND 4
/// Comparisons = <> < > <= >= and BETWEEN a AND b of integer literals and property names, joined by AND, OR and NOT
/// with parentheses; key words in any case. A name that a room does not list, or that holds no whole number, is
/// unknown there, and a comparison with it is neither true nor false, as in SQL: the room matches only when the whole
/// filter is true. The text is never handed to a database.
class LobbyFilter {
public:
    /// Nothing for a text that is not a filter; an empty text matches every room.
    static std::optional<LobbyFilter> Parse(std::string_view text);

    bool Matches(const NetProperties& listed) const;

private:
    enum class Kind : std::uint8_t { True, Or, And, Not, Compare, Between };
    enum class Op : std::uint8_t { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };
    struct Operand {
        bool isName = false;
        std::string name;
        std::int64_t number = 0;
    };
    struct Node {
        Kind kind = Kind::True;
        Op op = Op::Equal;
        int left = -1;
        int right = -1;
        Operand a, b, c;
    };
    enum class Truth : std::uint8_t { False, True, Unknown };

    Truth Evaluate(int node, const NetProperties& listed) const;

    std::vector<Node> nodes;
    int root = -1;

    friend class FilterParser;
};

}  // namespace polvera::realtime
