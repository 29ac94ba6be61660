#include <httplib.h>

#include <cstring>
#include <iostream>
#include <span>

#include "platform/storage/folder_lock.h"
#include "server/leaderboard.h"
#include "server/routes.h"

namespace varnock::server {
namespace {

constexpr int LAST_PORT = 65535;
/// In the data folder. The leaderboard ranks from memory, so a second server on the folder would corrupt
/// the first one's ranks.
constexpr char LOCK_FILE[] = "varnock-server.lock";

struct Options {
    std::string host = "127.0.0.1";
    std::optional<int> port;
    std::filesystem::path data;
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--port") {
            options.port = ParseCount(arguments[1]);
        } else if (name == "--data") {
            options.data = arguments[1];
        } else if (name == "--host") {
            options.host = arguments[1];
        } else {
            return std::nullopt;
        }
    }
    if (!arguments.empty() || !options.port || *options.port > LAST_PORT || options.data.empty()) return {};
    return options;
}

/// Returns the port.
int Bind(httplib::Server& server, const Options& options) {
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int port = *options.port == 0 ? server.bind_to_any_port(options.host) : *options.port;
    if (port < 0 || (*options.port != 0 && !server.bind_to_port(options.host, port))) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(*options.port));
    }
    return port;
}

/// Throws, having written nothing, when another server has the folder.
platform::FolderLock LockFolder(const std::filesystem::path& folder) {
    platform::FolderLock lock(folder / LOCK_FILE);
    if (lock.InUse()) {
        throw std::runtime_error("another server is running with the data folder " + folder.string() +
                                 "; stop it first");
    }
    if (!lock.Held()) {
        std::cerr << "varnock-server: " << (folder / LOCK_FILE).string()
                  << ": cannot be locked: " << std::strerror(lock.Error())
                  << "; another server could use the folder meanwhile\n";
    }
    return lock;
}

bool Serve(const Options& options) {
    std::filesystem::create_directories(options.data);
    const platform::FolderLock lock = LockFolder(options.data);
    Leaderboard leaderboard(options.data / "leaderboard.sqlite");
    httplib::Server server;
    AddRoutes(server, options.data, leaderboard);
    const int port = Bind(server, options);
    std::cout << "http://" << options.host << ':' << port << std::endl;
    return server.listen_after_bind();
}

}  // namespace
}  // namespace varnock::server

int main(int argc, char** argv) {
    const auto options = varnock::server::ParseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "usage: varnock-server --port N --data DIR [--host ADDRESS]\n";
        return 2;
    }
    try {
        return varnock::server::Serve(*options) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "varnock-server: " << failure.what() << '\n';
        return 1;
    }
}
