#include "engine/core/log.h"

#include <mutex>

namespace varnock::Log {
namespace {

void PrintProblems(Severity severity, std::string_view line) {
    if (severity == Severity::Info) return;
    const std::string text = fmt::format("{}: {}\n", severity == Severity::Error ? "error" : "warning", line);
    std::fputs(text.c_str(), stderr);
}

std::mutex mutex;
Sink currentSink;

}  // namespace

Sink SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Severity severity, std::string_view line) {
    const std::lock_guard lock(mutex);
    currentSink ? currentSink(severity, line) : PrintProblems(severity, line);
}

}  // namespace varnock::Log
