#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

/// The game's log. Any thread may write to it.
namespace varnock::Log {

enum class Severity { Info, Warning, Error };

using Sink = std::function<void(Severity, std::string_view)>;

/// Replaces where lines go and returns the previous sink. The default prints warnings and errors to
/// standard error.
Sink SetSink(Sink sink);

void Write(Severity severity, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While one lives, standard error leads nowhere, so that libraries which complain there while they look
/// for hardware stay quiet. The game's own lines still reach the terminal meanwhile.
class StandardErrorAside {
public:
    StandardErrorAside();
    ~StandardErrorAside();
    StandardErrorAside(const StandardErrorAside&) = delete;
    StandardErrorAside& operator=(const StandardErrorAside&) = delete;

private:
    int terminal_ = -1;
};

/// Runs a callback. If it throws, that is logged as an error and ends only this callback.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Write(Severity::Error, failure.what());
    }
}

}  // namespace varnock::Log
