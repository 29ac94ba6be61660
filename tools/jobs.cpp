/*
 * Forks one child process per job, no more at a time than there are cores, and gathers what became
 * of them. A child writes its job's text to a file named after the job's index and tells success
 * by its exit status; the parent waits for any child to end and puts the two back together as a
 * JobResult.
 */
#include "tools/jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/leak_report.h"
#include "tools/temporary_folder.h"

#if VARNOCK_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace varnock {
namespace {

/// `_exit` skips the leak check that the sanitizers would make at a normal exit.
bool HasLeaked() {
#if VARNOCK_ADDRESS_SANITIZER
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

[[noreturn]] void RunInChild(const std::function<JobResult()>& job, const std::filesystem::path& outputFile) {
    std::string firstError;
    Log::SetSink([&](Log::Severity severity, std::string_view line) {
        // The line is a view, so its text is copied; later errors don't replace the first.
        if (severity == Log::Severity::Error && firstError.empty()) firstError = line;
    });
    JobResult result;
    Log::Guard([&] { result = job(); });
    if (HasLeaked()) result = {false, result.output + " leaked memory"};
    // The temporary stream closes at the end of this statement, which puts the text on disk before
    // `_exit`, as that flushes nothing.
    std::ofstream(outputFile, std::ios::binary)
        << result.output << (firstError.empty() ? "" : " error: " + firstError);
    // Without the parent's destructors, which would take its folder away.
    _exit(result.passed && firstError.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

JobResult ResultOf(int status, const std::filesystem::path& outputFile) {
    std::ostringstream output;
    // A missing or empty file leaves the text empty, which the check below relies on.
    output << std::ifstream(outputFile, std::ios::binary).rdbuf();
    if (WIFSIGNALED(status))
        return {false,
                fmt::format("job {} died of signal {}", outputFile.filename().string(), WTERMSIG(status))};
    const bool passed = WEXITSTATUS(status) == EXIT_SUCCESS;
    // The sanitizers end a process with a status of their own, before it could say anything.
    if (!passed && output.str().empty())
        return {false, fmt::format("job {} ended with status {}", outputFile.filename().string(),
                                   WEXITSTATUS(status))};
    return {passed, output.str()};
}

}  // namespace

std::vector<JobResult> RunJobs(int count, const std::function<JobResult(int index)>& job) {
    const TemporaryFolder outputs;
    const auto fileOf = [&](int index) { return outputs.path / std::to_string(index); };
    // Sized ahead, so that each result lands at its job's index in whatever order the children
    // end.
    std::vector<JobResult> results(count);
    std::map<pid_t, int> running;

    // Text still buffered would be copied into each child and could be printed again there.
    std::fflush(nullptr);
    // With 3 jobs and 2 cores this forks 0 and 1, waits for either, forks 2, then waits twice
    // more.
    for (int next = 0; next < count || !running.empty();) {
        // hardware_concurrency may return 0, with which no job would ever start.
        if (next < count && running.size() < std::max(std::thread::hardware_concurrency(), 1u)) {
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a process");
            if (child == 0) RunInChild([&] { return job(next); }, fileOf(next));
            running[child] = next++;
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (ended) results[ended.mapped()] = ResultOf(status, fileOf(ended.mapped()));
    }
    return results;
}

bool ReportJobs(const std::vector<JobResult>& results) {
    for (const JobResult& result : results)
        fmt::print("{} {}\n", result.passed ? "ok  " : "FAIL", result.output);
    const auto passed = std::ranges::count_if(results, &JobResult::passed);
    fmt::print("{{\"total\":{},\"passed\":{}}}\n", results.size(), passed);
    return passed == std::ssize(results);
}

}  // namespace varnock
