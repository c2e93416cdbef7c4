#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace polvera::playtest {

/// Ends the run. Whoever throws it gives only the reason; the script adds the line.
class Failure : public std::runtime_error {
public:
    template <typename... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace polvera::playtest
