/*
 * Turns a parsed HTTP request into a whole response, choosing by method and decoded path. The API
 * routes go through Answering, which collects the form fields and turns a BadField into a 400; the
 * helpers that read fields throw it. Other exceptions climb to Routes::Answer, which logs them and
 * answers 500. Files are read anew for each request, so a changed file shows at once.
 */
#include "server/routes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "built_in_ad_config.h"
#include "server/form.h"
#include "server/leaderboard.h"

namespace varnock::server {
namespace {

namespace http = boost::beast::http;
using Json = nlohmann::ordered_json;

constexpr std::size_t MAX_FIELD_BYTES = 128;
constexpr std::string_view IMAGES = "/images/";
constexpr std::string_view FORM_TYPE = "application/x-www-form-urlencoded";

// Not derived from std::exception, so only Answering catches it; the handler in Routes::Answer
// would let it through.
struct BadField {
    std::string name;
};

bool IsPlainText(const std::string& text) {
    // The byte is taken as unsigned because the bytes of a multi-byte UTF-8 letter could be
    // negative as char and would pass for control characters.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' && byte != '\t'; }))
        return false;
    try {
        // The text is written out only for the check: dump throws type_error on invalid UTF-8.
        // Refusing it here makes it a 400 rather than a failure when a later answer is dumped.
        Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;  // Not UTF-8.
    }
}

// A missing field, one too long and one that is not plain text are all refused alike, but an empty
// one is accepted. The limit counts bytes, so 128 allows only 64 letters of two bytes each.
std::string TextField(const Form& form, const char* name) {
    std::optional<std::string> value = form.Find(name);
    if (!value || value->size() > MAX_FIELD_BYTES || !IsPlainText(*value)) throw BadField{name};
    return std::move(*value);
}

std::string FilledField(const Form& form, const char* name) {
    std::string value = TextField(form, name);
    if (value.empty()) throw BadField{name};
    return value;
}

// The whole text must be the number: "12" gives 12, while "", "12x" and "-1" are refused.
int CountField(const Form& form, const char* name) {
    const std::optional<int> value = ParseCount(TextField(form, name));
    if (!value) throw BadField{name};
    return *value;
}

/// The query's fields, then those of a form-encoded body, as the game sends either.
Form FieldsOf(const Request& request) {
    Form form;
    const std::string_view target = request.target();
    if (const std::size_t query = target.find('?'); query != std::string_view::npos)
        form.Add(target.substr(query + 1));
    const std::string_view type = request[http::field::content_type];
    // Only the start is compared, as parameters such as "; charset=UTF-8" may follow the type.
    if (type.starts_with(FORM_TYPE)) form.Add(request.body());
    return form;
}

/// Without the white space that editors leave at the end, which the game would not expect after "[]".
std::string FileOr(const std::filesystem::path& path, std::string fallback) {
    // The fallback is for a missing file only. One that exists but cannot be opened throws, which
    // the client sees as a 500.
    if (!std::filesystem::exists(path)) return fallback;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + " cannot be read");
    std::string text(std::istreambuf_iterator<char>(file), {});
    // For "[]\n" the last character kept is at 1, so the erase begins at 2. If all is white space,
    // npos + 1 wraps to 0 and the text becomes empty.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

std::string Rank(Leaderboard& leaderboard, const Form& form) {
    // The braces evaluate the fields from first to last, so the first bad one is named in the 400,
    // and nothing is submitted unless all four are good. Only the name may be empty.
    const Leaderboard::Standings standings = leaderboard.Submit({
        .package = FilledField(form, "AppPackage"),
        .userId = FilledField(form, "UserId"),
        .name = TextField(form, "Name"),
        .level = CountField(form, "Level"),
    });
    Json list = Json::array();
    for (const Leaderboard::Row& row : standings.top) {
        // The size is read before the row is added, so the ranks run 1, 2, 3 in the order of
        // standings.top.
        list.push_back(
            {{"userId", row.userId}, {"rank", list.size() + 1}, {"name", row.name}, {"level", row.level}});
    }
    return Json{{"userCurRank", standings.rank}, {"list", list}}.dump();
}

Response WithBody(const Request& request, std::string body, std::string_view type,
                  http::status status = http::status::ok) {
    Response response = Bare(status, request.version());
    response.set(http::field::content_type, type);
    response.body() = std::move(body);
    // Must follow the body, since it sets the length header from the body's size.
    response.prepare_payload();
    return response;
}

Response Answering(const Request& request, const std::function<std::string(const Form&)>& answer) {
    try {
        return WithBody(request, answer(FieldsOf(request)), "application/json");
    } catch (const BadField& field) {
        return WithBody(request, "bad field: " + field.name + "\n", "text/plain", http::status::bad_request);
    }
}

std::string_view TypeOfImage(const std::filesystem::path& file) {
    static const std::map<std::string, std::string_view, std::less<>> types{
        {".png", "image/png"},         {".gif", "image/gif"},   {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},       {".webp", "image/webp"}, {".svg", "image/svg+xml"},
        {".json", "application/json"}, {".txt", "text/plain"},
    };
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

/// A file under images/, named by the decoded rest of the path; nothing outside that folder.
Response Image(const Request& request, const std::filesystem::path& folder, std::string_view name) {
    // An absolute name would replace the folder when joined to it: "/images//a.png" leaves
    // "/a.png". Parts are compared whole, so "a..b.png" passes while "x/../y" does not. A zero
    // byte would end the name early in system calls.
    const std::filesystem::path relative(name);
    const bool inside =
        !name.empty() && relative.is_relative() && name.find('\0') == std::string_view::npos &&
        std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    const std::filesystem::path file = folder / relative;
    if (!inside || !std::filesystem::is_regular_file(file))
        return Bare(http::status::not_found, request.version());
    return WithBody(request, FileOr(file, ""), TypeOfImage(file));
}

}  // namespace

Response Bare(http::status status, unsigned version) {
    Response response(status, version);
    response.prepare_payload();
    return response;
}

Routes::Routes(std::filesystem::path dataFolder, Leaderboard& leaderboard)
    : dataFolder_(std::move(dataFolder)), leaderboard_(leaderboard) {
    std::filesystem::create_directories(dataFolder_ / "images");
}

Response Routes::Answer(const Request& request) const {
    const std::string_view target = request.target();
    // The query is cut off before decoding, so an encoded question mark stays part of the path.
    // Without a query, find gives npos and substr takes the whole target.
    const std::string path = PercentDecode(target.substr(0, target.find('?')), false);
    const bool get = request.method() == http::verb::get;
    const bool post = request.method() == http::verb::post;
    try {
        if (get && path == "/API/adConfig") {
            return Answering(request, [&](const Form& form) {
                // These fields must be present and filled, but their values do not change the
                // answer.
                for (const char* name : {"appPackage", "versionCode", "platform"}) FilledField(form, name);
                return FileOr(dataFolder_ / "ad_config.json", BUILT_IN_AD_CONFIG);
            });
        }
        if (post && path == "/API/adAppList") {
            return Answering(request, [&](const Form& form) {
                for (const char* name : {"package", "version_code"}) FilledField(form, name);
                if (CountField(form, "type") != 1) throw BadField{"type"};
                return FileOr(dataFolder_ / "app_list.json", "[]");
            });
        }
        if (post && path == "/API/app/leaderboard") {
            return Answering(request, [&](const Form& form) { return Rank(leaderboard_, form); });
        }
        if (get && path.starts_with(IMAGES))
            return Image(request, dataFolder_ / "images", std::string_view(path).substr(IMAGES.size()));
        // A known path asked for with the wrong method ends here too, as a 404.
        return Bare(http::status::not_found, request.version());
    } catch (const std::exception& failure) {
        std::cerr << path << ": " << failure.what() << '\n';
        return Bare(http::status::internal_server_error, request.version());
    }
}

}  // namespace varnock::server
