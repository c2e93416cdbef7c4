#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/vocabulary.h"

namespace polvera::playtest {

/// A script whose every line has been read and checked. Its failures begin with "NAME, line N: ".
class Script {
public:
    Script(std::string name, std::string_view text);

    /// Runs every command and then quits the game.
    void Run(Session& session) const;
    /// Runs every command and leaves the game running, for a test to go on from there.
    void RunLines(Session& session) const;

private:
    struct Line {
        int number;
        Step step;
    };

    void AtLine(int number, const std::function<void()>& work) const;

    std::string name;
    std::vector<Line> lines;
};

}  // namespace polvera::playtest
