/*
 * Turns the text into steps when built and runs them in order later. Both stages go through
 * AtLine, which puts the script's name and line number before the message of whatever was thrown.
 */
#include "playtest/script.h"

#include <ranges>

namespace polvera::playtest {

Script::Script(std::string name, std::string_view text) : name(std::move(name)) {
    int number = 0;
    for (const auto line : std::views::split(text, '\n')) {
        // Blank lines are counted though they add no step, so the numbers match the text. The
        // return below leaves only this line's work, not the loop.
        AtLine(++number, [&] {
            Arguments arguments(std::string_view(line.begin(), line.end()));
            if (arguments.AtEnd()) return;
            lines.push_back({number, Command::Read(arguments, "command")(arguments)});
            arguments.ExpectEnd();
        });
    }
}

void Script::Run(Session& session) const {
    RunLines(session);
    AtLine(lines.empty() ? 1 : lines.back().number, [&] { session.Finish(); });
}

void Script::RunLines(Session& session) const {
    for (const Line& line : lines) {
        AtLine(line.number, [&] {
            line.step(session);
            // Errors from the boot are judged with the first frame, which lets the opening lines allow them.
            if (session.HasStarted()) session.Check();
        });
    }
}

void Script::AtLine(int number, const std::function<void()>& work) const {
    try {
        work();
    } catch (const std::exception& error) {
        throw Failure("{}, line {}: {}", name, number, error.what());
    }
}

}  // namespace polvera::playtest
