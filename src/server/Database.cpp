#include "server/Database.h"

#include "base/Log.h"

#include <sqlite3.h>
#include <utility>

namespace server {

namespace {

constexpr int busyMilliseconds = 3000;

int bindValue(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    if (value.isBool())
        return sqlite3_bind_int(statement, index, value.asBool());
    if (value.isNumber())
        return sqlite3_bind_int64(statement, index, value.asInt64());
    const std::string text = value.asText();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return nullptr;
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Database::Database(const base::Path& file) {
    try {
        check(sqlite3_open(file.c_str(), &_connection));
        sqlite3_busy_timeout(_connection, busyMilliseconds);
        // SQLite falls back to reading a file that it may not write.
        _readOnly = sqlite3_db_readonly(_connection, "main") == 1;
        // The log and its index stay when the database is closed, so that it opens again on a full disk, and on a
        // read-only one.
        int persistent = 1;
        sqlite3_file_control(_connection, "main", SQLITE_FCNTL_PERSIST_WAL, &persistent);
        // With the write-ahead log synced at every commit, a commit that was answered outlives a power cut too.
        if (!_readOnly)
            runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
        runScript("PRAGMA foreign_keys = ON;");
    } catch (...) {
        sqlite3_close(_connection);
        throw;
    }
}

Database::~Database() {
    for (const auto& [sql, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

void Database::runScript(const std::string& sql) {
    check(sqlite3_exec(_connection, sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& action) {
    _byProducts = ByProducts::None;
    try {
        commit(action);
    } catch (const DiskFull& error) {
        if (_byProducts != ByProducts::Made)
            throw;
        base::logWarning("Changes are kept without their by-products, for lack of room: {}", error.what());
        _byProducts = ByProducts::Dropped;
        commit(action);
    }
}

void Database::commit(const std::function<void()>& action) {
    // Without the right to write, not even the lock for writing can be had, but reading goes on.
    run(_readOnly ? "BEGIN" : "BEGIN IMMEDIATE");
    try {
        action();
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        _afterCommit.clear();
        throw;
    }
    for (const std::function<void()>& followUp : std::exchange(_afterCommit, {}))
        followUp();
}

void Database::byProduct(const std::function<void()>& action) {
    if (_byProducts == ByProducts::Dropped || _readOnly)
        return;
    _byProducts = ByProducts::Made;
    action();
}

void Database::afterCommit(std::function<void()> action) {
    if (sqlite3_get_autocommit(_connection))
        action();
    else
        _afterCommit.push_back(std::move(action));
}

Json Database::query(std::string_view sql, const std::vector<Json>& values) {
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepare(sql), sqlite3_reset);
    sqlite3_clear_bindings(statement.get());
    for (int index = 0; index < std::ssize(values); ++index)
        check(bindValue(statement.get(), index + 1, values[index]));

    Json rows = Json::array();
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        Json row = Json::object();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column)
            row.set(sqlite3_column_name(statement.get(), column), readColumn(statement.get(), column));
        rows.add(row);
    }
    check(status);
    return rows;
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    if (const auto known = _statements.find(sql); known != _statements.end())
        return known->second;
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return _statements.emplace(sql, statement).first->second;
}

int Database::changedRows() const {
    return sqlite3_changes(_connection);
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    std::string problem = fmt::format("Database: {}", sqlite3_errmsg(_connection));
    if (status == SQLITE_FULL)
        throw DiskFull(problem);
    if (status == SQLITE_READONLY)
        throw ReadOnly(problem);
    throw std::runtime_error(problem);
}

} // namespace server
