#pragma once

#include <functional>
#include <string_view>

namespace polvera {

/// Runs a program's body and answers with its exit code: 0, or 1 after one line on standard error if it throws.
int RunProgram(std::string_view name, const std::function<void()>& body);

struct ScreenSize {
    int width = 1280;
    int height = 720;

    /// From "1280x720". Throws FatalError for anything else.
    static ScreenSize Parse(std::string_view text);
};

}  // namespace polvera
