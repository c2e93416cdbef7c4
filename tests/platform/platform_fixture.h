/*
 * Gives each test a Platform built from options it may edit, with log messages collected as
 * warnings; changing options and calling Reopen acts out another run in the same folder.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace polvera {

inline DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

inline void PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.ToText();
}

/// Sets an environment variable for as long as it exists.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* text = std::getenv(name)) old = text;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was unset before is removed again, not left empty.
    ~ScopedVariable() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> old;
};

/// A platform on a virtual clock in an empty data folder.
class PlatformFixture : public testing::Test {
protected:
    PlatformFixture() { Reopen(); }

    // emplace destroys the old platform before it builds the new one, so two never overlap.
    void Reopen() { platform.emplace(options); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

    TempDir folder;
    std::vector<std::string> warnings;
    // Declared after warnings, which its callback fills, so it is destroyed first. A message of
    // another level fails the test.
    LogCapture capture{[this](LogLevel level, std::string_view message) {
        EXPECT_EQ(level, LogLevel::Warning) << message;
        warnings.emplace_back(message);
    }};
    PlatformOptions options{.dataDir = folder.Path(), .virtualClock = At("2027-01-15T12:00:00"), .opensLinks = false};
    std::optional<Platform> platform;
};

}  // namespace polvera
