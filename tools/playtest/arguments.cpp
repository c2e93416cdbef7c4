/*
 * Turns a script line into words and hands them out as text or as range-checked numbers. The
 * constructor does all the splitting, so an unclosed quote fails before any word is read. Text is
 * what moves `next` forward; Int and Number read through it, so a word they refuse is used up too.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <charconv>

namespace polvera::playtest {
namespace {

template <typename T>
std::optional<T> ParseWithin(const std::string& word, T low, T high) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be the number: "12x" stops at the x and is refused. A NaN fails both
    // comparisons.
    if (error == std::errc() && stop == end && value >= low && value <= high) return value;
    return std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    std::size_t at = 0;
    // A # opens a comment here or right after an unquoted word, but not inside quotes: `type "a
    // #1" b#c` gives type, a #1 and b.
    while ((at = line.find_first_not_of(" \t\r", at)) != line.npos && line[at] != '#') {
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == line.npos) throw Failure("a quote is not closed");
            words.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // With no blank or # left the search gives npos, which min cuts to the line's size.
            const std::size_t end = std::min(line.find_first_of(" \t\r#", at), line.size());
            words.emplace_back(line.substr(at, end - at));
            at = end;
        }
    }
}

std::string Arguments::Text(std::string_view what) {
    if (AtEnd()) throw Failure("{} is missing", what);
    return words[next++];
}

int Arguments::Int(std::string_view what, int low, int high) {
    const std::string word = Text(what);
    if (const std::optional<int> value = ParseWithin(word, low, high)) return *value;
    throw Failure("{} must be a whole number from {} to {}, not \"{}\"", what, low, high, word);
}

double Arguments::Number(std::string_view what, double low, double high) {
    const std::string word = Text(what);
    if (const std::optional<double> value = ParseWithin(word, low, high)) return *value;
    throw Failure("{} must be a number from {} to {}, not \"{}\"", what, low, high, word);
}

std::string Arguments::Rest() const {
    return fmt::format("{}", fmt::join(words.begin() + std::ptrdiff_t(next), words.end(), " "));
}

void Arguments::ExpectEnd() const {
    if (!AtEnd()) throw Failure("unexpected \"{}\"", words[next]);
}

}  // namespace polvera::playtest
