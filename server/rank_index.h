#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace varnock::server {

/// Every package's players in rank order, kept in memory beside the leaderboard's table.
///
/// Counting the players ahead of one in SQL reads every one of them, which stalls a package with a million
/// players. This tree answers the same count in O(log n). It holds only what ranks a player, the level and
/// the entry; ids, names and aliases stay in the table. Not safe for concurrent use: its owner locks.
class RankIndex {
public:
    using Entry = std::int64_t;

    void Add(std::string_view package, int level, Entry entry);
    /// Changes the level of a player that was added before.
    void Move(std::string_view package, int from, int to, Entry entry);
    /// How many players of the package stand ahead of that level and entry.
    std::int64_t CountAhead(std::string_view package, int level, Entry entry) const;

private:
    struct Place {
        int level;
        Entry entry;
    };
    /// A higher level first, and of equal levels the earlier entry.
    struct Ahead {
        bool operator()(const Place& one, const Place& other) const {
            return one.level != other.level ? one.level > other.level : one.entry < other.entry;
        }
    };
    using Tree = __gnu_pbds::tree<Place, __gnu_pbds::null_type, Ahead, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Tree& Players(std::string_view package);

    std::unordered_map<std::string, Tree, Hash, std::equal_to<>> packages_;
};

}  // namespace varnock::server
