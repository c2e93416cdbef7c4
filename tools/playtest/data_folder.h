#pragma once

#include <filesystem>

namespace polvera::playtest {

/// Where a run keeps its saved game: the chosen folder, or without one a new folder that goes when this does.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path chosen = {});
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    bool isTemporary;
};

}  // namespace polvera::playtest
