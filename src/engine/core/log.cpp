/*
 * Hands each line to the installed sink or, without one, prints it if it is a warning or an error.
 * One mutex covers the sink, the terminal's descriptor and the printing, so lines from several
 * threads do not mix.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace varnock::Log {
namespace {

std::mutex mutex;
Sink currentSink;
/// Where the terminal is while standard error is set aside.
int terminal = STDERR_FILENO;

void PrintProblems(Severity severity, std::string_view line) {
    if (severity == Severity::Info) return;
    const std::string text = fmt::format("{}: {}\n", severity == Severity::Error ? "error" : "warning", line);
    for (std::string_view rest = text; !rest.empty();) {
        // A write may take only part of the text, so the loop goes on with the rest and gives up
        // on failure.
        const ssize_t written = write(terminal, rest.data(), rest.size());
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Severity severity, std::string_view line) {
    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must not write to the log itself.
    currentSink ? currentSink(severity, line) : PrintProblems(severity, line);
}

StandardErrorAside::StandardErrorAside() {
    const std::lock_guard lock(mutex);
    terminal_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The game's lines move to the copy only if the redirection worked.
    if (terminal_ >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0) terminal = terminal_;
    if (nowhere >= 0) close(nowhere);
}

StandardErrorAside::~StandardErrorAside() {
    const std::lock_guard lock(mutex);
    if (terminal_ < 0) return;
    // The two are equal only if the constructor did redirect, and only then is there something to
    // put back.
    if (terminal == terminal_) dup2(terminal_, STDERR_FILENO);
    terminal = STDERR_FILENO;
    close(terminal_);
}

}  // namespace varnock::Log
