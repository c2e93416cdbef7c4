#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace polvera::services {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value bound to a statement's parameter. Statements take values only this way, never spliced into their text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string_view>;

/// One SQLite connection in write-ahead mode. Failures throw DatabaseError.
class SqlDatabase {
public:
    class Statement {
    public:
        /// Steps to the next row, if there is one.
        bool Next();
        std::int64_t Int(int column) const;
        std::string Text(int column) const;
        bool IsNull(int column) const;

    private:
        friend class SqlDatabase;
        explicit Statement(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    /// Commits when Commit is called; anything else, an exception included, rolls the work back.
    class Transaction {
    public:
        explicit Transaction(SqlDatabase& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SqlDatabase& database;
        bool open = true;
    };

    /// Creates the file if need be.
    explicit SqlDatabase(const std::filesystem::path& file);

    Statement Prepare(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    void Run(std::string_view sql, std::initializer_list<SqlValue> parameters = {}) { Prepare(sql, parameters).Next(); }
    /// Statements without parameters, separated by semicolons.
    void RunScript(const char* sql);
    /// Rows touched by the last insert, update or delete.
    std::int64_t Changes() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace polvera::services
