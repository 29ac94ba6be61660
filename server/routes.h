#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>

namespace varnock::server {

class Leaderboard;

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;

/// The game's three requests and the data folder's images. Any thread may ask at once.
class Routes {
public:
    /// Makes the folder of images if need be.
    Routes(std::filesystem::path dataFolder, Leaderboard& leaderboard);

    /// Never throws for anything that a client sends: a fault of the server is a 500.
    Response Answer(const Request& request) const;

private:
    std::filesystem::path dataFolder_;
    Leaderboard& leaderboard_;
};

/// An answer without a body, such as those that refuse a request before its route is known.
Response Bare(boost::beast::http::status status, unsigned version = 11);

/// A whole text as a number from 0 up.
inline std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace varnock::server
