#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/data_node.h"

namespace polvera {

/// The whole of a file. Throws FatalError, naming it, when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The files under assets/, by their path inside it. A file that is missing or broken is a FatalError.
class Assets {
public:
    /// The folder "assets" beside the program, unless SetFolder has chosen another for this run.
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);

    /// A font file by its name, without the ending.
    static std::filesystem::path Font(std::string_view name);

    static bool Exists(std::string_view path);
    static std::string ReadText(std::string_view path);
    static DataNode ReadData(std::string_view path);
};

}  // namespace polvera
