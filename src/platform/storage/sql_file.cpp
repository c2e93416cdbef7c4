/*
 * Opens an SQLite file, compiles statements and steps through their rows, turning a failure to
 * open, prepare, bind or step into an SqlError. Prepare hands out a Query that owns its statement,
 * and nothing runs until Next is called. A Query must be destroyed before its SqlFile, since
 * sqlite3_close refuses while a statement is left.
 */
#include "platform/storage/sql_file.h"

#include <sqlite3.h>
#include <unistd.h>

namespace polvera {
namespace {

constexpr int kLockWaitMilliseconds = 250;

bool IsDamage(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection);
    // One byte of the header can mark a file that we may write as read-only.
    if (code == SQLITE_READONLY) return access(sqlite3_db_filename(connection, "main"), W_OK) == 0;
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xFF is 11,
    // SQLITE_CORRUPT.
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_TOOBIG:
        case SQLITE_CONSTRAINT:
        case SQLITE_ERROR:  // our statements are sound, so the tables are not
            return true;
        default: return false;
    }
}

[[noreturn]] void Fail(sqlite3* connection) {
    throw SqlError(sqlite3_errmsg(connection), IsDamage(connection));
}

}  // namespace

SqlFile::SqlFile(const std::filesystem::path& file) : connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because a failed open still hands back a connection, which holds the
    // message and must be closed.
    connection.reset(opened);
    if (result != SQLITE_OK) Fail(opened);
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
}

SqlFile::Query SqlFile::Prepare(const std::string& sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail(connection.get());
    // Owns the statement from here on, so that a failed bind finalizes it.
    Query query(statement);
    int index = 0;
    for (const std::string_view bytes : parameters) {
        // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the bytes, so the views
        // need not outlive this call.
        const int result = sqlite3_bind_blob64(statement, ++index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        if (result != SQLITE_OK) Fail(connection.get());
    }
    return query;
}

SqlFile::Query::Query(sqlite3_stmt* statement) : statement(statement, &sqlite3_finalize) {}

bool SqlFile::Query::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::int64_t SqlFile::Query::Int(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string SqlFile::Query::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    // SQLite gives null for an empty blob as well as for NULL; both become an empty string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

}  // namespace polvera
