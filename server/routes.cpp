#include "server/routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "built_in_ad_config.h"
#include "server/leaderboard.h"

namespace varnock::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t MAX_FIELD_BYTES = 128;
constexpr std::size_t MAX_REQUEST_BYTES = 4096;

struct BadField {
    std::string name;
};

bool IsPlainText(const std::string& text) {
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' && byte != '\t'; }))
        return false;
    try {
        Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;  // Not UTF-8.
    }
}

std::string TextField(const httplib::Request& request, const char* name) {
    std::string value = request.get_param_value(name);
    if (!request.has_param(name) || value.size() > MAX_FIELD_BYTES || !IsPlainText(value))
        throw BadField{name};
    return value;
}

std::string FilledField(const httplib::Request& request, const char* name) {
    std::string value = TextField(request, name);
    if (value.empty()) throw BadField{name};
    return value;
}

int CountField(const httplib::Request& request, const char* name) {
    const std::optional<int> value = ParseCount(TextField(request, name));
    if (!value) throw BadField{name};
    return *value;
}

/// Without the white space that editors leave at the end, which the game would not expect after "[]".
std::string FileOr(const std::filesystem::path& path, std::string fallback) {
    if (!std::filesystem::exists(path)) return fallback;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + " cannot be read");
    std::string text(std::istreambuf_iterator<char>(file), {});
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

std::string Rank(Leaderboard& leaderboard, const httplib::Request& request) {
    const Leaderboard::Standings standings = leaderboard.Submit({
        .package = FilledField(request, "AppPackage"),
        .userId = FilledField(request, "UserId"),
        .name = TextField(request, "Name"),
        .level = CountField(request, "Level"),
    });
    Json list = Json::array();
    for (const Leaderboard::Row& row : standings.top) {
        list.push_back(
            {{"userId", row.userId}, {"rank", list.size() + 1}, {"name", row.name}, {"level", row.level}});
    }
    return Json{{"userCurRank", standings.rank}, {"list", list}}.dump();
}

httplib::Server::Handler Answering(std::function<std::string(const httplib::Request&)> answer) {
    return [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        try {
            response.set_content(answer(request), "application/json");
        } catch (const BadField& field) {
            response.status = 400;
            response.set_content("bad field: " + field.name + "\n", "text/plain");
        } catch (const std::exception& failure) {
            std::cerr << request.path << ": " << failure.what() << '\n';
            response.status = 500;
        }
    };
}

}  // namespace

void AddRoutes(httplib::Server& server, const std::filesystem::path& dataFolder, Leaderboard& leaderboard) {
    server.set_payload_max_length(MAX_REQUEST_BYTES);
    // That limit counts on a declared length, and the game always declares one.
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool unbounded = request.has_header("Transfer-Encoding") ||
                               request.has_header("Content-Encoding") ||
                               (request.method != "GET" && !request.has_header("Content-Length"));
        if (!unbounded) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 400;
        return httplib::Server::HandlerResponse::Handled;
    });

    server.Get("/API/adConfig", Answering([dataFolder](const httplib::Request& request) {
                   for (const char* name : {"appPackage", "versionCode", "platform"})
                       FilledField(request, name);
                   return FileOr(dataFolder / "ad_config.json", BUILT_IN_AD_CONFIG);
               }));
    server.Post("/API/adAppList", Answering([dataFolder](const httplib::Request& request) {
                    for (const char* name : {"package", "version_code"}) FilledField(request, name);
                    if (CountField(request, "type") != 1) throw BadField{"type"};
                    return FileOr(dataFolder / "app_list.json", "[]");
                }));
    server.Post("/API/app/leaderboard", Answering([&leaderboard](const httplib::Request& request) {
                    return Rank(leaderboard, request);
                }));

    std::filesystem::create_directories(dataFolder / "images");
    server.set_mount_point("/images", dataFolder / "images");
}

}  // namespace varnock::server
