#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace polvera::playtest {

/// Watches the log, which still reaches standard error. Exceptions and missing resources show up there as errors.
class LogWatchdog {
public:
    LogWatchdog();

    /// From now on, errors that contain the text are expected.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    /// Fails if an unexpected error has been logged since the last check.
    void Check();

private:
    std::vector<std::string> allowed;
    std::vector<std::string> errors;
    LogCapture capture;
};

/// Fails, naming the object, if an active one has a position, rotation or scale that is not finite.
void CheckTransforms();

}  // namespace polvera::playtest
