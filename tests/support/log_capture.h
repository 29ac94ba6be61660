/*
 * Diverts the log into three lists by severity and puts the former sink back at the end.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace varnock {

/// Collects the log while it lives.
struct LogCapture {
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

    LogCapture() {
        // The sink holds this object's address, so a capture must stay where it was made. Nested
        // captures must end in reverse order.
        previous_ = Log::SetSink([this](Log::Severity severity, std::string_view line) {
            using enum Log::Severity;
            (severity == Info ? infos : severity == Warning ? warnings : errors).emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(previous_); }

private:
    Log::Sink previous_;
};

}  // namespace varnock
