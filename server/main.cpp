#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/storage/folder_lock.h"
#include "server/leaderboard.h"
#include "server/listener.h"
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

/// A write past the limit on file size must fail as any full disk does, and cost only that submit, rather
/// than end the server.
void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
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

/// Makes the data folder and holds it.
platform::FolderLock TakeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return LockFolder(folder);
}

void Serve(const Options& options) {
    // Binding comes first: a server that cannot listen must leave no folder behind.
    Listener listener(options.host, *options.port);
    const platform::FolderLock lock = TakeFolder(options.data);
    Leaderboard leaderboard(options.data / "leaderboard.sqlite");
    const Routes routes(options.data, leaderboard);
    std::cout << listener.Url() << std::endl;
    listener.Serve(routes);
}

}  // namespace
}  // namespace varnock::server

int main(int argc, char** argv) {
    const auto options = varnock::server::ParseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "usage: varnock-server --port N --data DIR [--host ADDRESS]\n";
        return 2;
    }
    varnock::server::IgnoreFileSizeSignal();
    try {
        varnock::server::Serve(*options);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "varnock-server: " << failure.what() << '\n';
        return 1;
    }
}
