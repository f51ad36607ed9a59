// The server's SQLite database. Values are always bound, and rows come back as JSON objects keyed by column name.
#pragma once

#include "base/Files.h"
#include "base/Json.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

using base::Json;

/// Thrown when the disk has no room for a change.
struct DiskFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown for a change to a database that can only be read.
struct ReadOnly : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For one thread at a time. Every failure throws `std::runtime_error`.
class Database {
public:
    /// A file that exists but cannot be written, as in a folder of another user or on a read-only disk, is opened
    /// for reading.
    explicit Database(const base::Path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool readOnly() const { return _readOnly; }

    /// Any number of statements, without parameters.
    void runScript(const std::string& sql);

    template <class... Values>
    Json rows(std::string_view sql, const Values&... values) {
        return query(sql, {Json(values)...});
    }

    /// The first row, or a missing node.
    template <class... Values>
    Json row(std::string_view sql, const Values&... values) {
        return rows(sql, values...)[0];
    }

    /// The first column of the first row, or 0.
    template <class... Values>
    int64_t number(std::string_view sql, const Values&... values) {
        return row(sql, values...)[0].asInt64();
    }

    /// Whether the statement changed any row.
    template <class... Values>
    bool run(std::string_view sql, const Values&... values) {
        rows(sql, values...);
        return changedRows() > 0;
    }

    /// All of the action's changes, or none of them when it throws. When the disk has no room for them and the
    /// action made by-products, it is run once more without those.
    void transaction(const std::function<void()>& action);
    /// Inside a transaction, for changes that are only a by-product, such as a count of visits, which a full disk
    /// should not keep the rest from. A database that can only be read skips them.
    void byProduct(const std::function<void()>& action);
    /// For what lies outside the database, such as removing a file that a change lets go: inside a transaction, it is
    /// run once the changes are kept, and never if they are not.
    void afterCommit(std::function<void()> action);

private:
    Json query(std::string_view sql, const std::vector<Json>& values);
    sqlite3_stmt* prepare(std::string_view sql);
    int changedRows() const;
    void check(int status) const;

    void commit(const std::function<void()>& action);

    enum class ByProducts { None, Made, Dropped };

    sqlite3* _connection = nullptr;
    bool _readOnly = false;
    ByProducts _byProducts = ByProducts::None;
    std::vector<std::function<void()>> _afterCommit;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

} // namespace server
