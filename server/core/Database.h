#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A parameter or a column of a row: a whole number, or bytes.
struct SqlValue {
    SqlValue(std::integral auto value) : number(static_cast<int64_t>(value)) {}
    SqlValue(std::string value) : text(std::move(value)), isText(true) {}
    SqlValue(const char* value) : SqlValue(std::string(value)) {}

    int64_t number = 0;
    std::string text;
    bool isText = false;
};
using SqlRow = std::vector<SqlValue>;

/// The SQLite file. Values reach a statement only through its `?` parameters.
/// Writes gather in one transaction until `commit`, which the world calls before it lets any reply out: a
/// request's rows and the balances that it changed are stored together or not at all.
class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// An empty path is a database in memory. Returns what went wrong, if anything did.
    std::optional<std::string> open(const std::string& path, bool syncToDisk);

    /// One statement that writes. A failure is reported on standard error.
    bool run(const std::string& sql, const SqlRow& parameters = {});
    std::vector<SqlRow> query(const std::string& sql, const SqlRow& parameters = {});
    bool commit();

private:
    bool execute(const std::string& sql, const SqlRow& parameters, std::vector<SqlRow>* rows);

    sqlite3* handle_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace server
