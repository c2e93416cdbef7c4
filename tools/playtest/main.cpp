/*
 * Reads the command line and the script, then plays the script in a single session that writes to
 * standard output.
 */
#include <iostream>
#include <iterator>

#include "app/command_line.h"
#include "engine/core/assets.h"
#include "playtest/script.h"

namespace polvera::playtest {
namespace {

void AddOptions(CLI::App& commandLine, SessionOptions& options) {
    // Runs while the command line is parsed and writes straight into the options, so they must
    // outlive the parser. A text that does not parse leaves the clock empty, which is what the
    // check looks for.
    const auto readClock = [&options](const std::string& text) {
        options.platform.virtualClock = DateTime::Parse(text);
        if (!options.platform.virtualClock) throw Failure("--clock: \"{}\" is not like 2027-01-15T12:00:00", text);
    };
    AddGameOptions(commandLine, options.platform, options.size);
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second of the virtual clock")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    commandLine.add_option("--seed", options.seed, "The seed of the random source")->capture_default_str();
    commandLine.add_option_function<std::string>("--clock", readClock, "When the run starts")
        ->type_name("2027-01-15T12:00:00");
    commandLine.add_flag("--render", options.rendersEveryFrame, "Draw every frame");
    commandLine.add_flag("--realtime", options.isRealtime, "Pace frames by the wall clock");
}

Script ReadScript(const std::string& file) {
    if (file != "-") return Script(file, ReadFile(file));
    // Stream buffer iterators keep spaces and line breaks, which the script needs to count its
    // lines.
    return Script("standard input", std::string(std::istreambuf_iterator<char>(std::cin), {}));
}

void Main(int argc, char** argv) {
    SessionOptions options;
    std::string file;
    CLI::App commandLine("Plays Polvera 3 from a script, without a window.", "playtest");
    AddOptions(commandLine, options);
    commandLine.add_option("SCRIPT", file, "The script; - reads standard input")->required();
    if (!ParseCommandLine(commandLine, argc, argv)) return;

    // The whole script is read before the session exists, so a mistake on its last line ends the
    // run before the game boots.
    const Script script = ReadScript(file);
    Session session(options, std::cout);
    script.Run(session);
}

}  // namespace
}  // namespace polvera::playtest

int main(int argc, char** argv) {
    return polvera::RunProgram("playtest", [&] { polvera::playtest::Main(argc, argv); });
}
