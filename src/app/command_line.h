#pragma once

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/program.h"
#include "engine/core/fatal_error.h"
#include "platform/platform.h"

// CLI11 is slow to compile: only a main.cpp includes this.
namespace polvera {

/// The options of every program that runs the game.
inline void AddGameOptions(CLI::App& commandLine, PlatformOptions& platform, ScreenSize& size) {
    commandLine.add_option("--data-dir", platform.dataDir, "The folder of the saved game")->type_name("DIR");
    commandLine.add_option("--config", platform.configFile, "A JSON settings file")->type_name("FILE");
    const auto readSize = [&size](const std::string& text) { size = ScreenSize::Parse(text); };
    commandLine.add_option_function<std::string>("--size", readSize, "The size of the screen")->type_name("1280x720");
}

/// False when help was asked for and has been given. Throws for a bad command line.
inline bool ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        std::cout << commandLine.help();
        return false;
    } catch (const CLI::ParseError&) {
        // A mistyped option is the likely cause of whatever else is wrong.
        if (commandLine.remaining().empty()) throw;
        throw FatalError("unknown argument \"{}\"; see --help", commandLine.remaining().front());
    }
}

}  // namespace polvera
