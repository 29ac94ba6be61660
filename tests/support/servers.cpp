#include "tests/support/servers.h"

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <vector>

#include "engine/core/content.h"

namespace varnock {
namespace {

// A proxy in the developer's environment must not come between the game and these servers.
const int NO_PROXY = setenv("no_proxy", "*", 1);

constexpr std::string_view FILE_PREFIX = "/file/";

/// Starts a thread for each connection, when it comes. A test may fork right after the server is up, and
/// the forked copy has only the thread that forked: a pool thread caught half way through its start could
/// hold a lock of the allocator that the copy would then wait on for ever. This way no thread but the
/// listener exists until the first connection.
class ThreadPerTask final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(mutex_);
        threads_.emplace_back(std::move(task));
    }

    void shutdown() override {
        const std::scoped_lock lock(mutex_);
        threads_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::jthread> threads_;
};

}  // namespace

void RealServer::Start() {
    const std::filesystem::path program = Content::Root().parent_path() / "varnock-server";
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> arguments{program, "--port", "0", "--data", folder_.path};
    arguments.insert(arguments.end(), launch_.arguments.begin(), launch_.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    process_ = fork();
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        if (launch_.maxFileBytes) {
            const rlimit limit{*launch_.maxFileBytes, *launch_.maxFileBytes};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(program.c_str(), argv.data());
        _exit(1);
    }
    close(output[1]);
    url_.clear();
    for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';) url_ += letter;
    close(output[0]);
    if (url_.empty()) throw std::runtime_error("varnock-server did not start");
}

int RealServer::Stop(int signal) {
    if (process_ <= 0) return -1;
    kill(process_, signal);
    int status = -1;
    waitpid(std::exchange(process_, 0), &status, 0);
    return status;
}

std::optional<int> RealServer::Wait(std::chrono::milliseconds timeout) {
    constexpr auto POLL_PERIOD = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (int status = -1; process_ > 0; std::this_thread::sleep_for(POLL_PERIOD)) {
        if (waitpid(process_, &status, WNOHANG) == process_) {
            process_ = 0;
            return status;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
    }
    return std::nullopt;
}

void RealServer::Write(const std::string& name, std::string_view bytes) const {
    EXPECT_FALSE(platform::ReplaceFile(folder_.path / name, bytes, platform::Durability::Cached));
}

RogueServer::RogueServer() : server_(std::make_unique<httplib::Server>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        {
            const std::scoped_lock lock(mutex_);
            lastTarget_ = request.target;
            ++requestsTo_[request.target];
            ++requests_;
        }
        const std::string kind = request.matches[1];
        if (kind == "file") return AnswerWithFile(request.path.substr(FILE_PREFIX.size()), response);
        if (kind == "hang") closing_.wait(false);
        if (kind == "error") response.status = 500;
        if (kind == "error" || kind == "garbage") response.set_content("<html>\xff\xfe{[", "text/html");
        if (kind == "echo")
            response.set_content(request.method + " " + request.target + " " + request.body, "text/plain");
        if (kind == "say") response.set_content(request.matches[2].str(), "application/json");
        if (kind == "redirect") response.set_redirect(request.get_param_value("to"));
        if (kind != "endless") return;
        response.set_chunked_content_provider("application/json",
                                              [this](std::size_t, httplib::DataSink& sink) {
                                                  const std::string chunk(1 << 16, '[');
                                                  return !closing_ && sink.write(chunk.data(), chunk.size());
                                              });
    };
    // An idle connection would hold up the end of a test.
    server_->set_keep_alive_max_count(1);
    const char* const anyPath = "/([a-z]+)/?([^/]*).*";
    server_->Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer);
    // The listener makes its queue just before it waits for connections, and allocates nothing after.
    server_->new_task_queue = [this] {
        auto* queue = new ThreadPerTask;  // the server takes it over
        listening_ = true;
        listening_.notify_all();
        return queue;
    };
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    listening_.wait(false);
}

void RogueServer::AnswerWithFile(const std::string& name, httplib::Response& response) const {
    const std::scoped_lock lock(mutex_);
    const auto file = files_.find(name);
    if (file == files_.end()) {
        response.status = 404;
        return;
    }
    response.set_content(file->second, "application/octet-stream");
}

void RogueServer::Write(const std::string& name, std::string bytes) {
    const std::scoped_lock lock(mutex_);
    files_[name] = std::move(bytes);
}

int RogueServer::RequestCount(const std::string& target) const {
    const std::scoped_lock lock(mutex_);
    const auto found = requestsTo_.find(target);
    return found == requestsTo_.end() ? 0 : found->second;
}

RogueServer::~RogueServer() {
    closing_ = true;
    closing_.notify_all();
    server_->stop();
    thread_.join();
}

}  // namespace varnock
