#include "server/leaderboard_file.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

namespace varnock::server {
namespace {

// A reader never holds off a commit once the file keeps a write-ahead log. What still can is another writer,
// and none may write while the server runs, or a checkpoint that someone starts by hand. A submit waits this
// long for one of those rather than failing at once.
constexpr int BUSY_TIMEOUT_MS = 5000;

constexpr char SCHEMA[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        entry INTEGER PRIMARY KEY,
        package TEXT NOT NULL,
        user_id TEXT NOT NULL,
        alias TEXT NOT NULL DEFAULT (lower(hex(randomblob(16)))),
        name TEXT NOT NULL,
        level INTEGER NOT NULL,
        UNIQUE (package, user_id));
    CREATE INDEX IF NOT EXISTS standings ON players (package, level DESC, entry);)";

// The index that SQLite makes for the unique constraint has no text of its own; the table's text covers it.
constexpr char SELECT_LAYOUT[] = R"(
    SELECT type, name, sql FROM sqlite_schema
    WHERE tbl_name = 'players' COLLATE NOCASE AND type IN ('table', 'index') AND sql IS NOT NULL)";

constexpr char QUICK_CHECK[] = "PRAGMA quick_check";
/// What the check's first finding begins with, on a line of its own.
constexpr std::string_view CHECK_HEADING = "*** in database";

std::string Errno() {
    return std::strerror(errno);
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
}

/// The log and its index beside the file are written too, and the folder when SQLite makes them anew.
void CheckWritable(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("its folder may not be written: " + Errno());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (access(companion.c_str(), R_OK | W_OK) == 0 || errno == ENOENT) continue;
        const std::string which = *suffix ? companion.filename().string() : "it";
        throw std::runtime_error(which + " may not be written: " + Errno());
    }
}

Database Connect(const std::string& name) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database database(opened, sqlite3_close);
    if (result != SQLITE_OK || sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS) != SQLITE_OK)
        throw std::runtime_error(opened ? sqlite3_errmsg(opened) : "out of memory");
    return database;
}

Database Open(const std::filesystem::path& file) {
    // SQLite here reads a name that begins with "file:" as an address with options; an absolute path never
    // does.
    return Connect(std::filesystem::absolute(file).string());
}

/// Runs of white space as one space.
std::string Collapsed(std::string_view sql) {
    std::string collapsed;
    for (const char letter : sql) {
        const bool space = std::isspace(static_cast<unsigned char>(letter)) != 0;
        if (space && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += space ? ' ' : letter;
    }
    if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
    return collapsed;
}

/// Equal for two texts that differ only in case and in the spaces between words and brackets.
std::string Canonical(std::string_view sql) {
    std::string canonical;
    for (const char letter : Collapsed(sql)) {
        const bool punctuation = letter == '(' || letter == ')' || letter == ',';
        if (letter == ' ' && !canonical.empty() && (canonical.back() == '(' || canonical.back() == ','))
            continue;
        if (punctuation && !canonical.empty() && canonical.back() == ' ') canonical.pop_back();
        canonical += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return canonical;
}

struct Part {
    std::string type;
    std::string name;
    std::string sql;
};

std::vector<Part> Layout(sqlite3* database) {
    std::vector<Part> parts;
    for (Statement layout(database, SELECT_LAYOUT); layout.Step();) {
        parts.push_back(
            {std::string(layout.Text(0)), std::string(layout.Text(1)), std::string(layout.Text(2))});
    }
    return parts;
}

/// By lower-case name, in canonical form.
std::map<std::string, std::string> OwnLayout() {
    const Database own = Connect(":memory:");
    Execute(own.get(), SCHEMA);
    std::map<std::string, std::string> parts;
    for (const Part& part : Layout(own.get())) parts[Canonical(part.name)] = Canonical(part.sql);
    return parts;
}

/// An index that an older file lacks is made later; anything else must be as this server makes it.
void CheckLayout(const std::vector<Part>& found) {
    const std::map<std::string, std::string> own = OwnLayout();
    for (const Part& part : found) {
        const auto expected = own.find(Canonical(part.name));
        if (expected != own.end() && expected->second == Canonical(part.sql)) continue;
        throw std::runtime_error("the " + part.type + " " + part.name +
                                 " was not made by this server: " + Collapsed(part.sql));
    }
}

}  // namespace

Database OpenLeaderboardFile(const std::filesystem::path& file) {
    CheckWritable(file);
    Database database = Open(file);
    const std::vector<Part> found = Layout(database.get());
    CheckLayout(found);
    if (found.empty()) Execute(database.get(), SCHEMA);
    return database;
}

void CheckLeaderboardFile(const std::filesystem::path& file) {
    std::vector<std::string> findings;
    std::string failure;
    try {
        const Database database = Open(file);
        for (Statement check(database.get(), QUICK_CHECK); check.Step();) {
            std::string_view finding = check.Text(0);
            if (finding.starts_with(CHECK_HEADING)) {
                const std::size_t end = finding.find('\n');
                finding = end == std::string_view::npos ? "" : finding.substr(end + 1);
            }
            if (!finding.empty() && finding != "ok") findings.emplace_back(finding);
        }
    } catch (const std::runtime_error& error) {
        // The check ends in an error after it reports damage, or at once when the damage stops it early.
        failure = error.what();
    }
    if (findings.empty() && failure.empty()) return;
    if (findings.empty()) findings.push_back(failure);
    const std::string more =
        findings.size() > 1 ? " (and " + std::to_string(findings.size() - 1) + " more)" : "";
    throw std::runtime_error("it fails its check: " + findings.front() + more);
}

void FinishLeaderboardFile(sqlite3* database) {
    Execute(database, SCHEMA);
    Statement mode(database, "PRAGMA journal_mode = WAL");
    if (!mode.Step() || mode.Text(0) != "wal") throw std::runtime_error("it cannot keep a write-ahead log");
}

}  // namespace varnock::server
