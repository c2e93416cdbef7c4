#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace polvera {

struct SqlError : std::runtime_error {
    SqlError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The file's content is at fault, not the disk, a permission or a lock.
    bool isDamage;
};

/// A connection to an SQLite file. Failures throw SqlError; closing rolls an unfinished transaction back.
class SqlFile {
public:
    class Query {
    public:
        /// Steps to the next row, if there is one.
        bool Next();
        std::int64_t Int(int column) const;
        std::string Bytes(int column) const;

    private:
        friend class SqlFile;
        explicit Query(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    /// Creates the file if need be.
    explicit SqlFile(const std::filesystem::path& file);

    /// The parameters are bound as blobs.
    Query Prepare(const std::string& sql, std::initializer_list<std::string_view> parameters = {});
    void Run(const std::string& sql, std::initializer_list<std::string_view> parameters = {}) {
        Prepare(sql, parameters).Next();
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace polvera
