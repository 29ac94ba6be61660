/*
 * Starts a server program as a child process and learns its port from the address that it prints.
 * The constructor forks, sends the child's standard output into a pipe and waits there for the
 * first line. The process id kept from the fork is what stopping and the memory reading work on,
 * and stopping clears it.
 */
#include "server/bench/launched_server.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace varnock::server::bench {
namespace {

/// Long enough for a server that builds an index from scratch; a hung one fails the run rather than stalls
/// it.
constexpr int START_TIMEOUT_MS = 120'000;

/// Reads one line, or throws when none comes in time.
std::string ReadLine(int input) {
    std::string line;
    pollfd ready{.fd = input, .events = POLLIN};
    for (char letter; poll(&ready, 1, START_TIMEOUT_MS) == 1 && read(input, &letter, 1) == 1;) {
        if (letter == '\n') return line;
        line += letter;
    }
    throw std::runtime_error("varnock-server did not print its address");
}

}  // namespace

LaunchedServer::LaunchedServer(const std::filesystem::path& program, const std::filesystem::path& data) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const auto launch = std::chrono::steady_clock::now();
    process_ = fork();
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--data", data.c_str(), nullptr);
        _exit(1);
    }
    // The child now holds the only write end, so its exit, also after a failed exec, ends the read
    // at once instead of after the timeout.
    close(output[1]);
    try {
        const std::string address = ReadLine(output[0]);
        startTime_ = std::chrono::steady_clock::now() - launch;
        port_ = std::stoi(address.substr(address.rfind(':') + 1));
    } catch (...) {
        close(output[0]);
        // A constructor that throws gets no destructor call, so the child is stopped here.
        Stop();
        throw;
    }
    close(output[0]);
}

LaunchedServer::~LaunchedServer() {
    Stop();
}

void LaunchedServer::Stop() {
    // To kill, 0 means the whole process group and -1 every process it may signal, so neither may
    // get through.
    if (process_ <= 0) return;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
    process_ = 0;
}

std::int64_t LaunchedServer::ResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(process_) + "/status");
    for (std::string name; status >> name;) {
        std::int64_t value = 0;
        if (name == "VmRSS:" && status >> value) return value;
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return -1;
}

}  // namespace varnock::server::bench
