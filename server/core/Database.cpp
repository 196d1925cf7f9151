/*
 * Wraps one SQLite connection behind calls that write, read and commit. Both `run` and `query` go
 * through `execute`, which prepares each distinct SQL text once, binds the values, steps to the
 * end and resets the statement for its next use. The first `run` after a commit opens a
 * transaction, later ones join it, and `commit` ends it. `open` has to succeed before the other
 * calls.
 */
#include "server/core/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace server {
namespace {

SqlRow readRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row.emplace_back(sqlite3_column_int64(statement, column));
        } else {
            // SQLite gives a null pointer for NULL and for a value of no bytes, so both become an
            // empty text.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "");
        }
    }
    return row;
}

/// The database holds password hashes and device ids. SQLite gives its journal the mode of the database, so
/// the database is made for the owner alone before SQLite first opens it; one left by an older server, and
/// its journal, are closed to others as well.
void keepForTheOwner(const std::string& path) {
    // The mode given here counts only for a file that is created now; `fchmod` corrects one that
    // exists.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0) {
        ::fchmod(file, 0600);
        ::close(file);
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) ::chmod((path + journal).c_str(), 0600);
}

}  // namespace

Database::~Database() {
    // SQLite refuses to close a connection that still has prepared statements.
    for (const auto& entry : statements_) sqlite3_finalize(entry.second);
    sqlite3_close(handle_);
}

std::optional<std::string> Database::open(const std::string& path, bool syncToDisk) {
    if (!path.empty()) keepForTheOwner(path);
    // The file stays locked: the accounts live in memory, so a second server would overwrite this one's.
    const std::string setup =
        std::string("PRAGMA synchronous=") + (syncToDisk ? "NORMAL" : "OFF") +
        "; PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; BEGIN IMMEDIATE; COMMIT";
    // The empty transaction that ends `setup` takes the write lock at once, so a file held by
    // another server fails here and not at the first write. A failed open still leaves a handle to
    // ask for the message.
    if (sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &handle_) != SQLITE_OK ||
        sqlite3_exec(handle_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        return "cannot open " + path + ": " + sqlite3_errmsg(handle_);
    }
    return std::nullopt;
}

bool Database::run(const std::string& sql, const SqlRow& parameters) {
    // Autocommit is on exactly while no transaction is open.
    if (sqlite3_get_autocommit(handle_) && !execute("BEGIN", {}, nullptr)) return false;
    return execute(sql, parameters, nullptr);
}

std::vector<SqlRow> Database::query(const std::string& sql, const SqlRow& parameters) {
    std::vector<SqlRow> rows;
    // After a failure the caller gets the rows read before it, so an empty result does not prove
    // that nothing matched.
    execute(sql, parameters, &rows);
    return rows;
}

bool Database::commit() {
    return sqlite3_get_autocommit(handle_) || execute("COMMIT", {}, nullptr);
}

bool Database::execute(const std::string& sql, const SqlRow& parameters, std::vector<SqlRow>* rows) {
    // A reference into the map, so that preparing fills the cache. After a failed prepare it stays
    // null, and the next call tries again.
    sqlite3_stmt*& statement = statements_[sql];
    int result = statement ? SQLITE_OK : sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
    for (int index = 0; result == SQLITE_OK && index < std::ssize(parameters); ++index) {
        const SqlValue& value = parameters[index];
        // SQLite counts parameters from 1. `SQLITE_STATIC` makes it keep the pointer without
        // copying, which holds because `parameters` outlives the stepping.
        result = value.isText ? sqlite3_bind_text(statement, index + 1, value.text.data(),
                                                  static_cast<int>(value.text.size()), SQLITE_STATIC)
                              : sqlite3_bind_int64(statement, index + 1, value.number);
    }
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            if (rows) rows->push_back(readRow(statement));
        }
    }
    if (result != SQLITE_DONE)
        std::fprintf(stderr, "database: %s, in: %s\n", sqlite3_errmsg(handle_), sql.c_str());
    if (statement) {
        // Without the reset, a statement that stopped early would stay active. Clearing drops the
        // pointers into the caller's `parameters`.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    return result == SQLITE_DONE;
}

}  // namespace server
