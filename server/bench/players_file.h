#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace varnock::server::bench {

inline constexpr char PACKAGE[] = "org.example.varnock";

/// Most players stand at level 0, because nothing in the game raises a level; a few stand higher.
int LevelOf(std::int64_t player);
std::string IdOf(std::int64_t player);

/// A new leaderboard file with that many players of one package, numbered from 0.
void WritePlayers(const std::filesystem::path& file, std::int64_t count);

}  // namespace varnock::server::bench
