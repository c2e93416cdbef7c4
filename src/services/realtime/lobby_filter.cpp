/*
 * Compiles a lobby's filter text into a tree and evaluates that tree against the properties a room
 * lists. `Parse` bounds the text, has it cut into tokens and hands them to `FilterParser`, a
 * recursive descent parser that appends nodes to the filter's vector, children before parents, and
 * links them by index. `Matches` then walks from `root` in three-valued logic and accepts only a
 * result of true. A parsed filter is not changed by matching, so one can be tried on many rooms.
 */
#include "services/realtime/lobby_filter.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace polvera::realtime {

namespace {

// Also bounds the tokens and nodes, and with them how deep `Evaluate` recurses along a long chain
// of AND or OR, which `kMaxFilterDepth` does not count.
constexpr std::size_t kMaxFilterBytes = 256;
// Counts nested NOTs and parentheses together. The outermost level is 0, so 16 opening parentheses
// in a row are accepted and the 17th makes `Not` fail.
constexpr int kMaxFilterDepth = 16;

// `text` is set for names and symbols and `number` for numbers; End carries neither.
struct FilterToken {
    enum class Type : std::uint8_t { Name, Number, Symbol, End } type = Type::End;
    std::string text;
    std::int64_t number = 0;
};

// Ignores case, but serves key words only. Property names are looked up exactly as written, so
// `c0` does not find `C0`.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

bool IsKeyword(std::string_view word) {
    for (std::string_view keyword : {"AND", "OR", "NOT", "BETWEEN"})
        if (SameWord(word, keyword)) return true;
    return false;
}

std::optional<std::vector<FilterToken>> Tokenise(std::string_view text) {
    std::vector<FilterToken> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isalpha(c) || c == '_') {
            const std::size_t start = i;
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
            tokens.push_back({FilterToken::Type::Name, std::string(text.substr(start, i - start))});
        } else if (std::isdigit(c) ||
                   (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
            const std::size_t start = i;
            // Steps over the first character, a digit or the minus sign. The language has no
            // subtraction, so a minus directly before a digit is always a sign: `C0-1` becomes the
            // name C0 and the number -1, which the parser then refuses.
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
            if (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                return std::nullopt;  // 12abc
            FilterToken token{FilterToken::Type::Number};
            // Digits alone do not make a valid number: 9223372036854775808 is one too large for 64
            // bits, `from_chars` reports it, and the whole filter is refused.
            const auto [end, error] = std::from_chars(text.data() + start, text.data() + i, token.number);
            if (error != std::errc() || end != text.data() + i) return std::nullopt;
            tokens.push_back(std::move(token));
        } else {
            // Takes the longer symbol where there is one. Cut into `<` and `=`, the text `C0 <= 3`
            // would leave the parser with a symbol where it needs an operand.
            std::string symbol(1, char(c));
            if (i + 1 < text.size() &&
                ((c == '<' && (text[i + 1] == '>' || text[i + 1] == '=')) || (c == '>' && text[i + 1] == '=')))
                symbol += text[i + 1];
            if (symbol != "=" && symbol != "<>" && symbol != "<" && symbol != ">" && symbol != "<=" && symbol != ">=" &&
                symbol != "(" && symbol != ")")
                return std::nullopt;
            i += symbol.size();
            tokens.push_back({FilterToken::Type::Symbol, std::move(symbol)});
        }
    }
    // The closing End token lets the parser look at the current token without a bounds check, as
    // `Next` never moves past it.
    tokens.push_back({FilterToken::Type::End});
    return tokens;
}

}  // namespace

// Each precedence level has a method that calls the next tighter one: Or, And, Not, then
// Comparison. `A = 1 OR B = 2 AND C = 3` gives nodes 0, 1 and 2 for the comparisons, 3 for the And
// of 1 and 2, and 4 for the Or of 0 and 3, which becomes the root.
class FilterParser {
public:
    FilterParser(LobbyFilter& filter, std::vector<FilterToken> tokens) : filter(filter), tokens(std::move(tokens)) {}

    bool Run() {
        filter.root = Or(0);
        // A valid filter must also use up its tokens; `A = 1 B = 2` parses its first comparison
        // and is refused for what follows.
        return ok && Peek().type == FilterToken::Type::End;
    }

private:
    using Node = LobbyFilter::Node;
    using Kind = LobbyFilter::Kind;

    const FilterToken& Peek() const { return tokens[position]; }
    // The reference stays good after the step because `tokens` is not changed during parsing.
    const FilterToken& Next() {
        const FilterToken& token = tokens[position];
        if (token.type != FilterToken::Type::End) ++position;
        return token;
    }
    bool AtWord(std::string_view word) const {
        return Peek().type == FilterToken::Type::Name && SameWord(Peek().text, word);
    }
    bool AtSymbol(std::string_view symbol) const {
        return Peek().type == FilterToken::Type::Symbol && Peek().text == symbol;
    }
    // Returns an index and not a pointer, since the vector may reallocate as it grows and the
    // finished filter is moved or copied with its nodes.
    int Add(Node node) {
        filter.nodes.push_back(std::move(node));
        return int(filter.nodes.size()) - 1;
    }
    // `ok` never returns to true, which stops the loops in `Or` and `And`. Callers may still add a
    // node with -1 as a child while unwinding; that is harmless because `Run` then reports failure
    // and `Parse` drops the filter.
    int Fail() {
        ok = false;
        return -1;
    }

    int Or(int depth) {
        int left = And(depth);
        while (ok && AtWord("OR")) {
            Next();
            const int right = And(depth);
            left = Add({.kind = Kind::Or, .left = left, .right = right});
        }
        return left;
    }

    int And(int depth) {
        int left = Not(depth);
        while (ok && AtWord("AND")) {
            Next();
            const int right = Not(depth);
            left = Add({.kind = Kind::And, .left = left, .right = right});
        }
        return left;
    }

    int Not(int depth) {
        if (depth > kMaxFilterDepth) return Fail();
        if (AtWord("NOT")) {
            Next();
            // Recurses into `Not` and not `Or`, so NOT covers just the next term: `NOT A = 1 AND B
            // = 2` means (NOT A = 1) AND B = 2.
            const int inner = Not(depth + 1);
            return Add({.kind = Kind::Not, .left = inner});
        }
        if (AtSymbol("(")) {
            Next();
            const int inner = Or(depth + 1);
            if (!AtSymbol(")")) return Fail();
            Next();
            // Parentheses get no node of their own; the grouping survives in the shape of the
            // tree.
            return inner;
        }
        return Comparison();
    }

    int Comparison() {
        Node node{.kind = Kind::Compare};
        if (!Operand(node.a)) return Fail();
        if (AtWord("BETWEEN")) {
            Next();
            node.kind = Kind::Between;
            // This AND belongs to the range and is consumed here, before the loop in `And` can
            // take it. In `C1 BETWEEN 2 AND 4 AND C0 = 0` only the second AND joins two
            // conditions.
            if (!Operand(node.b) || !AtWord("AND")) return Fail();
            Next();
            if (!Operand(node.c)) return Fail();
            return Add(std::move(node));
        }
        if (Peek().type != FilterToken::Type::Symbol) return Fail();
        const std::string symbol = Next().text;
        using Op = LobbyFilter::Op;
        if (symbol == "=")
            node.op = Op::Equal;
        else if (symbol == "<>")
            node.op = Op::NotEqual;
        else if (symbol == "<")
            node.op = Op::Less;
        else if (symbol == ">")
            node.op = Op::Greater;
        else if (symbol == "<=")
            node.op = Op::LessEqual;
        else if (symbol == ">=")
            node.op = Op::GreaterEqual;
        else
            return Fail();
        if (!Operand(node.b)) return Fail();
        return Add(std::move(node));
    }

    // Moves on only when it succeeds. Refusing key words here keeps `AND = 1` from being read as a
    // comparison with a property called AND.
    bool Operand(LobbyFilter::Operand& operand) {
        const FilterToken& token = Peek();
        if (token.type == FilterToken::Type::Number) {
            operand.number = Next().number;
            return true;
        }
        if (token.type == FilterToken::Type::Name && !IsKeyword(token.text)) {
            operand.isName = true;
            operand.name = Next().text;
            return true;
        }
        return false;
    }

    LobbyFilter& filter;
    std::vector<FilterToken> tokens;
    std::size_t position = 0;
    bool ok = true;
};

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
    if (text.size() > kMaxFilterBytes) return std::nullopt;
    LobbyFilter filter;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        // Blank text would give the parser no operand and fail, so it gets a tree of one node that
        // is always true.
        filter.root = 0;
        filter.nodes.push_back({.kind = Kind::True});
        return filter;
    }
    std::optional<std::vector<FilterToken>> tokens = Tokenise(text);
    if (!tokens) return std::nullopt;
    FilterParser parser(filter, std::move(*tokens));
    if (!parser.Run()) return std::nullopt;
    return filter;
}

bool LobbyFilter::Matches(const NetProperties& listed) const {
    // A filter that did not come from `Parse` has root -1 and matches nothing. Unknown counts as
    // no match.
    return root >= 0 && Evaluate(root, listed) == Truth::True;
}

LobbyFilter::Truth LobbyFilter::Evaluate(int index, const NetProperties& listed) const {
    const Node& node = nodes[std::size_t(index)];
    // Only a 32-bit integer or a bool, as 1 or 0, has a value here. A double of 2.0 or the text
    // "2" is as unknown as a missing property.
    const auto value = [&listed](const Operand& operand) -> std::optional<std::int64_t> {
        if (!operand.isName) return operand.number;
        const auto found = listed.find(operand.name);
        if (found == listed.end()) return std::nullopt;
        if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
        if (const auto* flag = std::get_if<bool>(&found->second)) return *flag ? 1 : 0;
        return std::nullopt;
    };
    const auto truth = [](bool holds) { return holds ? Truth::True : Truth::False; };
    switch (node.kind) {
        case Kind::True: return Truth::True;
        case Kind::Not: {
            const Truth inner = Evaluate(node.left, listed);
            // Unknown stays unknown when negated, so a room without C1 matches neither `C1 = 3`
            // nor `NOT C1 = 3`.
            return inner == Truth::Unknown ? inner : truth(inner == Truth::False);
        }
        case Kind::And: {
            const Truth a = Evaluate(node.left, listed);
            const Truth b = Evaluate(node.right, listed);
            // One false side settles the result even when the other is unknown; Or does the same
            // with true. With C0 at 0 and no C9, `C0 = 0 OR C9 = 1` matches, while the same two
            // joined by AND are unknown.
            if (a == Truth::False || b == Truth::False) return Truth::False;
            return a == Truth::True && b == Truth::True ? Truth::True : Truth::Unknown;
        }
        case Kind::Or: {
            const Truth a = Evaluate(node.left, listed);
            const Truth b = Evaluate(node.right, listed);
            if (a == Truth::True || b == Truth::True) return Truth::True;
            return a == Truth::False && b == Truth::False ? Truth::False : Truth::Unknown;
        }
        case Kind::Between: {
            const auto a = value(node.a), low = value(node.b), high = value(node.c);
            if (!a || !low || !high) return Truth::Unknown;
            // Both ends are included, and the bounds are not swapped: `BETWEEN 4 AND 2` holds for
            // no value.
            return truth(*low <= *a && *a <= *high);
        }
        case Kind::Compare: {
            const auto a = value(node.a), b = value(node.b);
            if (!a || !b) return Truth::Unknown;
            switch (node.op) {
                case Op::Equal: return truth(*a == *b);
                case Op::NotEqual: return truth(*a != *b);
                case Op::Less: return truth(*a < *b);
                case Op::Greater: return truth(*a > *b);
                case Op::LessEqual: return truth(*a <= *b);
                case Op::GreaterEqual: return truth(*a >= *b);
            }
        }
    }
    return Truth::Unknown;
}

}  // namespace polvera::realtime
