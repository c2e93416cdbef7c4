#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace polvera {

class SqlFile;

/// Bytes by key, held in memory and written to an SQLite file on request.
///
/// The table `entries` has the rows, and `kept_aside` the damaged values that have since been replaced.
/// No connection stays open, and the journal is SQLite's plain one: a full or read-only disk can still be read.
class StoreFile {
public:
    using Rows = std::map<std::string, std::string>;

    /// Reads what can be read, whatever state the file is in.
    explicit StoreFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    const Rows& GetRows() const { return rows; }
    void Put(const std::string& key, std::string bytes);
    void Erase(const std::string& key);
    /// Preserves the key's present bytes, in the same transaction as whatever replaces them.
    void KeepAside(const std::string& key);

    bool IsDirty() const { return !changedKeys.empty() || state == State::Damaged; }
    /// Writes all pending changes, or throws and writes none.
    void Write();

private:
    enum class State {
        Sound,
        /// To be kept aside and built anew from the rows in memory.
        Damaged,
        /// It is there but could not be read, so it may hold a good save: never written in this run.
        Unseen,
    };

    void Read();
    void Salvage();
    void NoteDamage(const std::exception& error);
    void WriteChanges();
    void Rebuild();
    void WriteKeptAside(SqlFile& database) const;

    std::filesystem::path path;
    State state = State::Sound;
    Rows rows;
    std::set<std::string> changedKeys;
    std::vector<std::pair<std::string, std::string>> keptAside;  // not yet written
};

}  // namespace polvera
