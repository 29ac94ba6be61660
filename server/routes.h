#pragma once

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

namespace httplib {
class Server;
}

namespace varnock::server {

class Leaderboard;

/// Makes the server answer the game's three requests and serve the data folder's images.
void AddRoutes(httplib::Server& server, const std::filesystem::path& dataFolder, Leaderboard& leaderboard);

/// A whole text as a number from 0 up.
inline std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace varnock::server
