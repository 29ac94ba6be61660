/*
 * Parses template files on worker threads and hands the results over through futures. Begin marks
 * a path in `begun_`, stores a future in `files_` and queues a job; a worker scans that file's
 * text for more paths to begin, parses it and fulfils the promise; Take removes the future and
 * waits for it. `mutex_` guards what the threads share, and no file is parsed while it is held.
 */
#include "engine/templates/parsing_ahead.h"

#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace varnock {
namespace {

bool IsPathLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '/' ||
           letter == '.' || letter == '-';
}

/// What may be templates' paths: words with a slash in them. Whether they are, the files decide.
std::vector<std::string> PathsIn(std::string_view text) {
    std::vector<std::string> paths;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && IsPathLetter(text[end])) ++end;
        const std::string_view word = text.substr(start, end - start);
        // In `use: props/lamp` only `props/lamp` is kept, as `use` has no slash.
        if (word.find('/') != std::string_view::npos && !word.starts_with('/')) paths.emplace_back(word);
        // `end` is at a separator or at the end of the text, so the step moves on even after an
        // empty word.
        start = end + 1;
    }
    return paths;
}

}  // namespace

ParsingAhead::~ParsingAhead() {
    if (IsForked()) {
        // A std::jthread joins when destroyed, and a forked process has no such threads to join.
        for (std::jthread& worker : workers_) worker.detach();
        return;
    }
    JoinWorkers();
}

void ParsingAhead::Stop() {
    ParsingAhead& ahead = Get();
    if (ahead.IsForked()) return;
    // Joined first, so that no worker is still adding paths or files when they are cleared.
    // `closing_` stays true until then, which makes a Begin from a worker's Parse give up.
    ahead.JoinWorkers();
    const std::lock_guard lock(ahead.mutex_);
    // Each file that is left was parsed to the end; the rest lost their jobs.
    ahead.files_.clear();
    ahead.begun_.clear();
    ahead.closing_ = false;
}

void ParsingAhead::JoinWorkers() {
    std::vector<std::jthread> stopping;
    {
        // The workers finish what they are parsing, and no more.
        const std::lock_guard lock(mutex_);
        closing_ = true;
        queue_.clear();
        // Leaves `workers_` empty, which is how StartWorkers knows to start new ones later.
        stopping.swap(workers_);
    }
    queued_.notify_all();
    stopping.clear();
}

ParsingAhead& ParsingAhead::Get() {
    static ParsingAhead ahead;
    return ahead;
}

void ParsingAhead::Begin(const Template& first) {
    ParsingAhead& ahead = Get();
    // The path is marked before the disk is asked, so a word that names no file is looked up only
    // once.
    if (ahead.IsForked() || !ahead.FirstTime(first) || !first.Exists()) return;
    {
        const std::lock_guard lock(ahead.mutex_);
        // Without workers it is parsed when asked for.
        if (ahead.closing_ || !ahead.StartWorkers()) return;
        auto parsed = std::make_shared<std::promise<Node>>();
        ahead.files_.emplace(first.Path(), parsed->get_future());
        ahead.queue_.push_back({first, std::move(parsed)});
    }
    ahead.queued_.notify_one();
}

bool ParsingAhead::StartWorkers() {
    if (!workers_.empty()) return true;
    owner_ = getpid();
    try {
        while (workers_.size() < WORKERS) workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // The workers that there are get to it.
    }
    return !workers_.empty();
}

bool ParsingAhead::IsForked() const {
    const pid_t owner = owner_;
    // Zero means that no workers were started yet, so a process forked by then may start its own.
    return owner != 0 && owner != getpid();
}

bool ParsingAhead::FirstTime(const Template& source) {
    const std::lock_guard lock(mutex_);
    // Test and mark are one step under the lock, so two threads that meet the same path cannot
    // both begin it.
    return begun_.insert(source.Path()).second;
}

void ParsingAhead::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (closing_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            job.parsed->set_value(Parse(job.source));
        } catch (...) {
            // Escaping from a thread would end the program; stored here, the exception is thrown
            // again by `get` in Take.
            job.parsed->set_exception(std::current_exception());
        }
    }
}

Node ParsingAhead::Parse(const Template& source) {
    std::ifstream file(Content::Path(source.File()));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // The raw text is searched before the slow parse, so the other worker can start on the named
    // files meanwhile.
    for (const std::string& path : PathsIn(text)) Begin(Template(path));
    return Node::LoadContent(source.File());
}

std::optional<Node> ParsingAhead::Take(const Template& source) {
    std::future<Node> file;
    {
        ParsingAhead& ahead = Get();
        if (ahead.IsForked()) return std::nullopt;
        const std::lock_guard lock(ahead.mutex_);
        const auto found = ahead.files_.find(source.Path());
        // Asked for now, it is parsed at once, and never again ahead.
        if (found == ahead.files_.end()) {
            ahead.begun_.insert(source.Path());
            return std::nullopt;
        }
        file = std::move(found->second);
        ahead.files_.erase(found);
    }
    // Waits without the lock, because the worker needs it for Begin before it can finish this
    // file.
    return file.get();
}

}  // namespace varnock
