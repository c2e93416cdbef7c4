/*
 * Runs a program's body with exceptions turned into an exit code, and reads a screen size from
 * text.
 */
#include "app/program.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/fatal_error.h"

namespace polvera {
namespace {

constexpr int kLongestSide = 16384;

// from_chars stops at the first character that cannot belong to the number, so the whole text must
// be used up: "720p" stops at the p and fails, as does an empty side.
bool ParseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && stop == end && side >= 1 && side <= kLongestSide;
}

}  // namespace

int RunProgram(std::string_view name, const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        std::string reason = error.what();
        // A message of several lines still prints as one.
        std::ranges::replace(reason, '\n', ' ');
        fmt::print(stderr, "{}: {}\n", name, reason);
        return 1;
    }
}

ScreenSize ScreenSize::Parse(std::string_view text) {
    ScreenSize size;
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !ParseSide(text.substr(0, cross), size.width) ||
        !ParseSide(text.substr(cross + 1), size.height)) {
        throw FatalError("--size: \"{}\" is not a size like 1280x720, with sides from 1 to {}", text, kLongestSide);
    }
    return size;
}

}  // namespace polvera
