#pragma once

#include <filesystem>

#include "server/statement.h"

namespace varnock::server {

/// The leaderboard's file as the server opens it. Each throws the reason it cannot serve the file, without
/// naming the file: the leaderboard adds that.
///
/// Opens the file, giving a new one the table. Refuses a file or folder that may not be written, and a table
/// or index that this server did not make: it would take each submit and fail to answer it.
Database OpenLeaderboardFile(const std::filesystem::path& file);

/// Runs SQLite's quick check over the whole file, on a connection of its own so that it may go beside another
/// read.
void CheckLeaderboardFile(const std::filesystem::path& file);

/// Once the file is known to be sound: makes the index that an older file lacks, and keeps the file in
/// write-ahead mode, where a reader never holds off a commit.
void FinishLeaderboardFile(sqlite3* database);

}  // namespace varnock::server
