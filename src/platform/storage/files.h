#pragma once

#include <filesystem>
#include <string_view>

// Steps on files that leave the old state or the new one when they are cut short. They throw std::system_error.
namespace polvera {

/// Copies a file to the first free name of "FILE.damaged-1", "FILE.damaged-2", ... and returns that.
std::filesystem::path CopyAside(const std::filesystem::path& file);

/// Puts a finished draft in the file's place.
void ReplaceFile(const std::filesystem::path& file, const std::filesystem::path& draft);

/// Writes a file that only its owner may read.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace polvera
