/*
 * Settles at construction whether the folder is temporary, so that the destructor removes only a
 * folder made here.
 */
#include "playtest/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "playtest/failure.h"

namespace polvera::playtest {

DataFolder::DataFolder(std::filesystem::path chosen) : path(std::move(chosen)), isTemporary(path.empty()) {
    if (!isTemporary) return;
    std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so `path` is set only afterwards.
    if (!mkdtemp(name.data())) throw Failure("{}: cannot be made: {}", name, std::strerror(errno));
    path = name;
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    // The error code overload reports a failed removal without throwing out of the destructor.
    if (isTemporary) std::filesystem::remove_all(path, ignored);
}

}  // namespace polvera::playtest
