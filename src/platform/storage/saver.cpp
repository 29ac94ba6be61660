#include "platform/storage/saver.h"

#include <algorithm>
#include <cerrno>

#include "engine/core/log.h"

namespace varnock::platform {
namespace {

std::string SpareName(const std::string& name) {
    return name + ".bak";
}

bool IsLackOfSpace(std::error_code error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace

Saver::Saver(std::filesystem::path folder, FileCalls& calls) : folder_(std::move(folder)), calls_(calls) {
    if (!folder_.empty()) worker_ = std::thread(&Saver::Work, this);
}

Saver::~Saver() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

Saver::Found Saver::Load(const std::string& name, const std::function<bool(std::string_view)>& accept) {
    if (folder_.empty()) return Found::Missing;
    const std::filesystem::path path = folder_ / name;
    std::error_code error;
    if (const auto bytes = ReadFile(path, error, calls_); bytes && accept(*bytes)) return Found::Good;
    if (IsMissing(error)) return TakeSpareOfMissing(name, accept);
    if (error) return KeepUnreadable(name, path, error, accept);

    const std::filesystem::path sparePath = folder_ / SpareName(name);
    std::error_code spareError;
    const auto spare = ReadFile(sparePath, spareError, calls_);
    const bool spareIsGood = spare && accept(*spare);
    const bool moved = MoveAside(name);
    if (spareError && !IsMissing(spareError)) return KeepUnreadable(name, sparePath, spareError, accept);
    if (!spareIsGood) {
        if (spare) MoveAside(SpareName(name));
        return Found::Unreadable;
    }

    Log::Warning("{}: going on with the last good copy", path.string());
    // Renaming needs no free space, so the file is back at once even on a full disk.
    if (moved) calls_.Rename(sparePath.c_str(), path.c_str());
    Save(name, *spare);
    return Found::Good;
}

// The main file goes missing when the game dies between the two renames of a recovery, or when someone
// deletes it. Its spare is then all that is left of the player's progress, and the first save would
// overwrite it.
Saver::Found Saver::TakeSpareOfMissing(const std::string& name,
                                       const std::function<bool(std::string_view)>& accept) {
    const std::filesystem::path path = folder_ / name;
    const std::filesystem::path sparePath = folder_ / SpareName(name);
    std::error_code error;
    const auto spare = ReadFile(sparePath, error, calls_);
    if (error && !IsMissing(error)) return KeepUnreadable(name, sparePath, error, accept);
    if (!spare || !accept(*spare)) return Found::Missing;
    Log::Warning("{} is missing; going on with the last good copy", path.string());
    calls_.Rename(sparePath.c_str(), path.c_str());
    Save(name, *spare);
    return Found::Good;
}

// A file that cannot be read, most often one that another user's run of the game left behind, still holds
// the player's progress: writing the file, or the other copy that would shadow it, would lose that for
// good. The game plays from whichever copy it can read.
Saver::Found Saver::KeepUnreadable(const std::string& name, const std::filesystem::path& unreadable,
                                   std::error_code error,
                                   const std::function<bool(std::string_view)>& accept) {
    Log::Error("{}: {}; it is left as it is, and progress will not be saved", unreadable.string(),
               error.message());
    untouchable_.insert(name);
    for (const std::string& copy : {name, SpareName(name)}) {
        const std::filesystem::path path = folder_ / copy;
        if (path == unreadable) continue;
        std::error_code ignored;
        if (const auto bytes = ReadFile(path, ignored, calls_); bytes && accept(*bytes)) return Found::Good;
    }
    return Found::Unreadable;
}

bool Saver::MoveAside(const std::string& name) {
    const std::filesystem::path path = folder_ / name;
    std::filesystem::path aside = folder_ / (name + ".unreadable");
    std::error_code ignored;
    for (int number = 2; std::filesystem::exists(aside, ignored); ++number) {
        aside = folder_ / fmt::format("{}.unreadable{}", name, number);
    }
    if (calls_.Rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("{} is unreadable and cannot be moved aside; it is left alone and not saved to",
                   path.string());
        untouchable_.insert(name);
        return false;
    }
    Log::Warning("{} is unreadable; it is kept as {}", path.string(), aside.filename().string());
    untouchable_.erase(name);
    return true;
}

void Saver::Save(const std::string& name, std::string bytes, Worth worth) {
    if (folder_.empty() || untouchable_.contains(name)) return;
    {
        const std::lock_guard lock(mutex_);
        failed_.erase(name);
        queued_.insert_or_assign(name, Job{std::move(bytes), worth});
    }
    changed_.notify_all();
}

void Saver::AlreadyReported(std::error_code error) {
    const std::lock_guard lock(mutex_);
    reported_ = error;
}

void Saver::RetryFailed() {
    {
        const std::lock_guard lock(mutex_);
        queued_.merge(failed_);
    }
    changed_.notify_all();
}

void Saver::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queued_.empty() && !writing_; });
}

bool Saver::IsSaved(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    return !queued_.contains(name) && !failed_.contains(name) && writing_ != name &&
           !untouchable_.contains(name);
}

std::optional<std::string> Saver::Read(const std::string& name) {
    if (folder_.empty()) return std::nullopt;
    const std::filesystem::path path = folder_ / name;
    std::error_code error;
    auto bytes = ReadFile(path, error, calls_);
    if (error && !IsMissing(error)) {
        Log::Error("{}: {}; it is left as it is, and not written", path.string(), error.message());
        untouchable_.insert(name);
    }
    return bytes;
}

// Records go before logs, so that a limit that a log reaches first costs no progress. Within each, files take
// turns, so that on a slow disk one that keeps changing cannot hold up the others.
std::map<std::string, Saver::Job>::iterator Saver::Next(const std::string& previous) {
    for (const Worth worth : {Worth::Precious, Worth::Disposable}) {
        const auto isDue = [worth](const auto& entry) { return entry.second.worth == worth; };
        auto next = std::find_if(queued_.upper_bound(previous), queued_.end(), isDue);
        if (next == queued_.end()) next = std::find_if(queued_.begin(), queued_.end(), isDue);
        if (next != queued_.end()) return next;
    }
    return queued_.begin();
}

bool Saver::TakeOutOfRoom() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outOfRoom_, false);
}

void Saver::Work() {
    std::unique_lock lock(mutex_);
    std::string previous;
    while (true) {
        changed_.wait(lock, [&] { return closing_ || !queued_.empty(); });
        if (queued_.empty()) return;

        auto entry = queued_.extract(Next(previous));
        const std::string& name = previous = entry.key();
        writing_ = name;
        lock.unlock();
        const std::error_code error = Write(name, entry.mapped());
        lock.lock();

        if (!error) {
            reported_.clear();
            roomWanted_ = false;
        } else {
            if (IsLackOfSpace(error) && entry.mapped().worth == Worth::Precious && !roomWanted_)
                outOfRoom_ = roomWanted_ = true;
            // A full or read-only disk fails every file alike, and one line says so.
            const std::string failed = entry.mapped().spareOnly ? SpareName(name) : name;
            if (std::exchange(reported_, error) != error)
                Log::Error("Save Error: {}: {}; the game goes on and tries again",
                           (folder_ / failed).string(), error.message());
            if (!queued_.contains(name)) failed_.insert(std::move(entry));
        }
        writing_.reset();
        changed_.notify_all();
    }
}

std::error_code Saver::Write(const std::string& name, Job& job) {
    if (job.worth == Worth::Disposable)
        return ReplaceFile(folder_ / name, job.bytes, Durability::Cached, calls_);
    if (!job.spareOnly) {
        if (const auto error = ReplaceFile(folder_ / name, job.bytes, Durability::Synced, calls_))
            return error;
        // The main file holds these bytes now: a retry writes only what is left.
        job.spareOnly = true;
    }
    return ReplaceFile(folder_ / SpareName(name), job.bytes, Durability::Cached, calls_);
}

}  // namespace varnock::platform
