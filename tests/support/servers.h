#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_device.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace varnock {

struct ServerLaunch {
    /// After those that choose the port and the folder.
    std::vector<std::string> arguments;
    /// The limit on the size of a file that it writes.
    std::optional<rlim_t> maxFileBytes;
};

/// The real varnock-server on a free loopback port, with a data folder of its own.
class RealServer {
public:
    explicit RealServer(ServerLaunch launch = {}) : launch_(std::move(launch)) { Start(); }
    ~RealServer() { Stop(); }

    void Start();
    /// Waits for it to end, and returns the status that waitpid gives.
    int Stop(int signal = SIGTERM);
    /// Waits for it to end by itself, a while at most; the status that waitpid gives, or none.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    const std::string& Url() const { return url_; }
    pid_t Pid() const { return process_; }
    const std::filesystem::path& Folder() const { return folder_.path; }
    void Write(const std::string& name, std::string_view bytes) const;

private:
    ServerLaunch launch_;
    TemporaryFolder folder_;
    std::string url_;
    pid_t process_ = 0;
};

/// A loopback server whose behaviour is chosen by the first segment of the path, whatever the rest:
///
///     /hang  /error  /garbage  /endless  /empty     misbehave
///     /echo                                         answers "METHOD TARGET BODY"
///     /redirect?to=URL
///     /say/TEXT/                                    answers the percent-decoded text
///     /file/NAME                                    answers what `Write` stored as NAME, or 404
class RogueServer {
public:
    RogueServer();
    ~RogueServer();

    std::string Url(const std::string& path) const { return url_ + path; }
    void Write(const std::string& name, std::string bytes);
    int RequestCount() const { return requests_; }
    /// Those whose path and query were this.
    int RequestCount(const std::string& target) const;
    /// The path and query of the last request. Read it only while no other is on its way.
    const std::string& LastTarget() const { return lastTarget_; }

private:
    void AnswerWithFile(const std::string& name, httplib::Response& response) const;

    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    mutable std::mutex mutex_;
    std::string lastTarget_;
    std::map<std::string, int> requestsTo_;
    std::map<std::string, std::string> files_;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> closing_ = false;
    std::atomic<bool> listening_ = false;
    std::thread thread_;
};

/// Nothing listens there.
inline constexpr char DEAD_URL[] = "http://127.0.0.1:1";

}  // namespace varnock
