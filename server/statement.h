/*
 * Wraps SQLite's handles so that they are released on every way out, including an exception. A
 * Statement is prepared and bound when made; each Step then moves to a row, whose columns are read
 * before the next Step. It borrows the connection, which must stay open for as long as the
 * statement lives.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnock::server {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// One prepared statement with its values bound; failures are thrown with SQLite's message. The bound texts
/// must outlive it.
class Statement {
public:
    template <class... Values>
    Statement(sqlite3* database, const char* sql, const Values&... values) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
        statement_.reset(prepared);
        int index = 0;
        // SQLite numbers parameters from 1. The fold binds from left to right and stops at the
        // first failure, so the message is that one's.
        if (((Bind(++index, values) != SQLITE_OK) || ...)) Fail();
    }

    /// True while there is another row.
    bool Step() {
        const int result = sqlite3_step(statement_.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
        return result == SQLITE_ROW;
    }

    int Int(int column) const { return sqlite3_column_int(statement_.get(), column); }
    std::int64_t Int64(int column) const { return sqlite3_column_int64(statement_.get(), column); }
    /// Valid until the next step.
    std::string_view Text(int column) const {
        // The braces fetch the text before its size, so the size is that of the text form.
        return {reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column)),
                static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement_.get(), index, value); }
    int Bind(int index, const std::string& text) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text.
        return sqlite3_bind_text(statement_.get(), index, text.c_str(), -1, SQLITE_STATIC);
    }
    [[noreturn]] void Fail() const { throw std::runtime_error(sqlite3_errmsg(database_)); }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace varnock::server
