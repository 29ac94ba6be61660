#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/node.h"
#include "engine/templates/template.h"

namespace varnock {

/// Template files parsed on a few other threads before anything asks for them: the parser is slow, a scene is
/// made of many files, and each names the next.
class ParsingAhead {
public:
    /// Parses the template's file, and every template that it names, unless they were begun before.
    static void Begin(const Template& first);
    /// The file as parsed ahead, waiting for it if it is under way; nothing when it was never begun. A file
    /// that failed to parse throws here, as it would have on the spot.
    static std::optional<Node> Take(const Template& source);
    /// Lets the workers finish the file in hand, joins them and forgets the rest: what was queued or parsed
    /// and not taken is parsed when asked for. The engine's end calls it, because the parser uses the YAML
    /// library's statics, which are gone before this class's own at exit. Later files start new workers.
    static void Stop();

    ~ParsingAhead();

private:
    /// Each thread keeps memory of its own, so there are few. They are started together with the first file
    /// and wait for more until the end: starting a thread has to wait while a library is being loaded, as
    /// one is while the window opens.
    static constexpr std::size_t WORKERS = 2;

    struct Job {
        Template source;
        std::shared_ptr<std::promise<Node>> parsed;
    };

    static ParsingAhead& Get();
    /// Marks it begun, and answers whether it was not before.
    bool FirstTime(const Template& source);
    /// Under the lock. Answers whether there are any.
    bool StartWorkers();
    /// Not under the lock, which the workers need to finish.
    void JoinWorkers();
    /// A forked process has none of its parent's threads, and its lock may have been taken by one: there,
    /// everything is parsed when asked for.
    bool IsForked() const;
    void Work();
    static Node Parse(const Template& source);

    ParsingAhead() = default;

    std::mutex mutex_;
    std::deque<Job> queue_;
    std::unordered_map<std::string, std::future<Node>> files_;
    /// Paths never to be parsed ahead again: they were, or were parsed when asked for, or name no template.
    std::unordered_set<std::string> begun_;
    std::condition_variable queued_;
    bool closing_ = false;
    /// The process that started the workers.
    std::atomic<pid_t> owner_ = 0;
    /// Last, so that they are stopped before the rest goes.
    std::vector<std::jthread> workers_;
};

}  // namespace varnock
