#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varnock {

struct JobResult {
    bool passed = false;
    std::string output;
};

/// Runs jobs on all cores, each in a process of its own, since a process holds one game. Call it before this
/// process has made a `Driver`. A job that throws, crashes or logs an error has failed.
std::vector<JobResult> RunJobs(int count, const std::function<JobResult(int index)>& job);

/// Prints each output and then the closing JSON line. True when all passed.
bool ReportJobs(const std::vector<JobResult>& results);

}  // namespace varnock
