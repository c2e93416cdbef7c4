/*
 * Loads a table of keys and values into memory, collects changes there, and writes them back in
 * one transaction. Loading ends in one of three states, which decide what Write does: a sound file
 * gets only the changed keys, a damaged one is built anew from memory, and an unreadable one is
 * left alone. Damage found while writing leads to the rebuild within the same call. Pending
 * changes are forgotten only after a write has succeeded, so a failed one can be repeated.
 */
#include "platform/storage/store_file.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/sql_file.h"

namespace polvera {
namespace {

namespace fs = std::filesystem;

/// Salvage steps over unreadable rows one by one, and gives up after this many.
constexpr int kMostLostRows = 1000;

void PutRow(SqlFile& database, const std::string& key, const std::string& bytes) {
    database.Run("INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                 {key, bytes});
}

// The argument 1 ends the check at the first problem. A sound file gives a single row, "ok".
void CheckIntegrity(SqlFile& database) {
    SqlFile::Query check = database.Prepare("PRAGMA integrity_check(1)");
    if (!check.Next() || check.Bytes(0) != "ok") throw SqlError("failed its integrity check", true);
}

/// Reads on to the table's end, or returns false at the first row that cannot be read.
bool ReadRowsAfter(std::int64_t& lastRow, SqlFile& database, StoreFile::Rows& rows) {
    // Prepared outside the try: if the table itself cannot be found, the error ends the whole
    // salvage instead of counting as one lost row.
    SqlFile::Query query =
        database.Prepare(fmt::format("SELECT rowid, key, value FROM entries WHERE rowid > {}", lastRow));
    try {
        while (query.Next()) {
            // emplace keeps the value already held for a key, so a later duplicate or a second
            // pass replaces nothing.
            rows.emplace(query.Bytes(1), query.Bytes(2));
            // The cast keeps the low 32 bits and max never goes back: after row 7, a number of
            // 2^40 becomes 0 and lastRow stays 7.
            lastRow = std::max<std::int64_t>(lastRow, std::int32_t(query.Int(0)));  // a damaged number may be huge
        }
        return true;
    } catch (const SqlError&) {
        return false;
    }
}

}  // namespace

StoreFile::StoreFile(fs::path file) : path(std::move(file)) {
    std::error_code ignored;
    // SqlFile would create a missing file, so absence must be settled first. A status that fails
    // for another reason goes on to Read, which reports it.
    if (fs::status(path, ignored).type() == fs::file_type::not_found) return;
    try {
        Read();
    } catch (const SqlError& error) {
        if (error.isDamage) {
            NoteDamage(error);
            Salvage();
        } else {
            state = State::Unseen;
            Log::Warning("{}: cannot be read: {}", path.string(), error.what());
        }
    }
}

void StoreFile::Put(const std::string& key, std::string bytes) {
    rows[key] = std::move(bytes);
    changedKeys.insert(key);
}

void StoreFile::Erase(const std::string& key) {
    // Erasing an absent key leaves the store clean. A key put and erased between two writes stays
    // listed, and its DELETE matches no row.
    if (rows.erase(key)) changedKeys.insert(key);
}

// Copies the bytes, so it must come before the Put or Erase that replaces them. The key must
// exist, or at() throws. It does not make the store dirty by itself.
void StoreFile::KeepAside(const std::string& key) {
    keptAside.emplace_back(key, rows.at(key));
}

void StoreFile::Write() {
    if (!IsDirty()) return;
    if (state == State::Unseen) throw std::runtime_error("it could not be read when the game started");

    const bool exists = fs::exists(path);
    if (exists && state == State::Sound) WriteChanges();
    // The state is read again here because WriteChanges may just have set it to Damaged. A file
    // that has vanished is also written in full, not only its changed keys.
    if (!exists || state == State::Damaged) Rebuild();
    changedKeys.clear();
    keptAside.clear();
}

void StoreFile::Read() {
    SqlFile database(path);
    CheckIntegrity(database);
    SqlFile::Query query = database.Prepare("SELECT key, value FROM entries");
    while (query.Next()) rows[query.Bytes(0)] = query.Bytes(1);
}

void StoreFile::Salvage() {
    try {
        SqlFile database(path);
        database.Run("PRAGMA writable_schema = ON");  // tolerates a file cut short and broken table definitions
        std::int64_t lastRow = 0;
        // Reading up to row 4 and failing at 5 leaves lastRow at 4; the step makes it 5, and the
        // next query starts at row 6.
        for (int lost = 0; lost < kMostLostRows && !ReadRowsAfter(lastRow, database, rows); ++lost) ++lastRow;
    } catch (const SqlError&) {
        // Not even the table can be found.
    }
    Log::Warning("{}: {} values salvaged", path.string(), rows.size());
}

void StoreFile::NoteDamage(const std::exception& error) {
    state = State::Damaged;
    Log::Warning("{}: damaged: {}", path.string(), error.what());
}

void StoreFile::WriteChanges() {
    try {
        SqlFile database(path);
        // Takes the write lock at once, so a file locked by another connection fails here, before
        // a row is touched.
        database.Run("BEGIN IMMEDIATE");
        WriteKeptAside(database);
        for (const std::string& key : changedKeys) {
            if (const auto row = rows.find(key); row != rows.end()) {
                PutRow(database, key, row->second);
            } else {
                database.Run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        database.Run("COMMIT");
    } catch (const SqlError& error) {
        // A full disk or a lock goes to the caller with the changes still pending. Damage, which
        // includes a missing table, is only noted, and Write then rebuilds.
        if (!error.isDamage) throw;
        NoteDamage(error);
    }
}

void StoreFile::Rebuild() {
    const fs::path draft = path.string() + ".new";
    fs::create_directories(path.parent_path());
    fs::remove(draft);
    {
        // The block closes the connection before the draft takes the old file's place.
        SqlFile database(draft);
        database.Run("PRAGMA journal_mode = MEMORY");  // an unfinished draft is simply thrown away
        database.Run("BEGIN");
        database.Run("CREATE TABLE entries (key BLOB PRIMARY KEY, value BLOB)");
        database.Run("CREATE TABLE kept_aside (key BLOB, value BLOB)");
        WriteKeptAside(database);
        for (const auto& [key, bytes] : rows) PutRow(database, key, bytes);
        database.Run("COMMIT");
    }
    if (fs::exists(path)) Log::Warning("{}: kept as {}", path.string(), CopyAside(path).string());
    // Comes before the replacement: a stop between the two steps must not leave the new file
    // beside the old journal.
    fs::remove(path.string() + "-journal");  // the old file's, which must not be played into the new one
    ReplaceFile(path, draft);
    // Reached only when all went well. After an exception a damaged store stays dirty, and the
    // next Write tries again.
    state = State::Sound;
}

void StoreFile::WriteKeptAside(SqlFile& database) const {
    for (const auto& [key, bytes] : keptAside) {
        database.Run("INSERT INTO kept_aside (key, value) VALUES (?, ?)", {key, bytes});
    }
}

}  // namespace polvera
