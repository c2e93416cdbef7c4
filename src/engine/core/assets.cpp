/*
 * Locates files beside the running program or in a chosen asset folder and reads them whole.
 * ReadData builds on ReadText and that on ReadFile, so a failure to open or read becomes a
 * FatalError in one place.
 */
#include "engine/core/assets.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/fatal_error.h"
#include "engine/core/per_run.h"

namespace polvera {
namespace {

PerRun<std::filesystem::path> chosenFolder;

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    std::string text;
    std::array<char, 16384> block;
    while (const std::size_t count = stream ? std::fread(block.data(), 1, block.size(), stream.get()) : 0) {
        text.append(block.data(), count);
    }
    // The loop ends with a count of 0 for a file that did not open, for a read error and for the
    // end of the file; this tells them apart.
    if (!stream || std::ferror(stream.get())) {
        throw FatalError("{}: cannot be read: {}", file.string(), std::strerror(errno));
    }
    return text;
}

std::filesystem::path Assets::Folder() {
    // An empty path means that none is chosen, so passing one to SetFolder brings back the
    // default.
    if (chosenFolder->empty()) *chosenFolder = ProgramFolder() / "assets";
    return *chosenFolder;
}

void Assets::SetFolder(std::filesystem::path folder) {
    *chosenFolder = std::move(folder);
}

std::filesystem::path Assets::Font(std::string_view name) {
    return ProgramFolder() / "fonts" / fmt::format("{}.ttf", name);
}

bool Assets::Exists(std::string_view path) {
    // With an error code, a failed lookup gives false instead of an exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(Folder() / path, ignored);
}

std::string Assets::ReadText(std::string_view path) {
    return ReadFile(Folder() / path);
}

DataNode Assets::ReadData(std::string_view path) {
    return DataNode::Parse(ReadText(path), fmt::format("assets/{}", path));
}

}  // namespace polvera
