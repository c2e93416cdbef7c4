/*
 * Wraps one SQLite connection, its prepared statements and its transactions in owning objects,
 * turning error codes into exceptions. Statements must be destroyed before their database, because
 * sqlite3_close refuses to close a connection that still has some.
 */
#include "services/sql_database.h"

#include <sqlite3.h>

namespace polvera::services {
namespace {

constexpr int kLockWaitMilliseconds = 5000;

[[noreturn]] void FailOn(sqlite3* connection) {
    // The message belongs to the connection and later calls may overwrite it; the exception keeps
    // a copy.
    throw DatabaseError(sqlite3_errmsg(connection));
}

}  // namespace

SqlDatabase::SqlDatabase(const std::filesystem::path& file) : connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    const int result = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the result is checked, since a failed open usually still yields a handle
    // that must be closed.
    connection.reset(opened);
    if (result != SQLITE_OK) {
        if (!opened) throw DatabaseError("out of memory opening " + file.string());
        FailOn(opened);
    }
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
    // A killed process loses no committed transaction in this mode; only a power cut may lose the last few.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

SqlDatabase::Statement SqlDatabase::Prepare(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK)
        FailOn(connection.get());
    // Owned from here on, so a failed bind below still finalizes the statement.
    Statement statement(prepared);
    int index = 0;
    for (const SqlValue& value : parameters) {
        ++index;
        int result = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            result = sqlite3_bind_int64(prepared, index, *number);
        } else if (const auto* text = std::get_if<std::string_view>(&value)) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the
            // statement runs.
            result = sqlite3_bind_text64(prepared, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else {
            result = sqlite3_bind_null(prepared, index);
        }
        if (result != SQLITE_OK) FailOn(connection.get());
    }
    return statement;
}

void SqlDatabase::RunScript(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) FailOn(connection.get());
}

std::int64_t SqlDatabase::Changes() const {
    return sqlite3_changes64(connection.get());
}

SqlDatabase::Statement::Statement(sqlite3_stmt* statement) : statement(statement, &sqlite3_finalize) {}

// A write without result rows does all its work in one call and returns false. Calling again after
// false would start the statement over.
bool SqlDatabase::Statement::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) FailOn(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::int64_t SqlDatabase::Statement::Int(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string SqlDatabase::Statement::Text(int column) const {
    // Fetched before the byte count, which then measures this UTF-8 form. NULL becomes an empty
    // string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

bool SqlDatabase::Statement::IsNull(int column) const {
    return sqlite3_column_type(statement.get(), column) == SQLITE_NULL;
}

SqlDatabase::Transaction::Transaction(SqlDatabase& database) : database(database) {
    // Takes the write lock at once, waiting up to the 5 seconds set above, so a later write need
    // not compete for it. Transactions cannot nest on one connection.
    database.RunScript("BEGIN IMMEDIATE");
}

SqlDatabase::Transaction::~Transaction() {
    // Calls SQLite directly because RunScript may throw, which a destructor must not do.
    if (open) sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlDatabase::Transaction::Commit() {
    database.RunScript("COMMIT");
    // Reached only if COMMIT succeeded; otherwise open stays true and the destructor rolls back.
    open = false;
}

}  // namespace polvera::services
