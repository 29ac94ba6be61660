/*
 * Ranks players with one ordered tree per package, in which a player's key is the level and entry
 * together. A caller must therefore pass Move the exact level under which the player now stands,
 * or the old place is not found.
 */
#include "server/rank_index.h"

#include <stdexcept>

namespace varnock::server {

void RankIndex::Add(std::string_view package, int level, Entry entry) {
    if (!Players(package).insert({level, entry}).second) throw std::logic_error("entry ranked twice");
}

void RankIndex::Move(std::string_view package, int from, int to, Entry entry) {
    if (from == to) return;
    Tree& players = Players(package);
    if (players.erase({from, entry}) == 0) throw std::logic_error("entry was not ranked");
    players.insert({to, entry});
}

std::int64_t RankIndex::CountAhead(std::string_view package, int level, Entry entry) const {
    const auto players = packages_.find(package);
    if (players == packages_.end()) return 0;
    // Counts the places strictly before this one: with (9, 1), (7, 2) and (7, 5), the last has 2
    // ahead.
    return static_cast<std::int64_t>(players->second.order_of_key({level, entry}));
}

RankIndex::Tree& RankIndex::Players(std::string_view package) {
    auto players = packages_.find(package);
    if (players == packages_.end()) players = packages_.try_emplace(std::string(package)).first;
    return players->second;
}

}  // namespace varnock::server
