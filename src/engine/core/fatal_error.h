#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace polvera {

/// A fault that the game cannot play through, such as a broken asset. Other exceptions are logged and the frame goes
/// on; this one ends the program with its message, which is one line and names the culprit.
class FatalError : public std::runtime_error {
public:
    template <typename... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace polvera
