#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace varnock::server::bench {

/// A varnock-server process on a free loopback port, stopped when this goes.
class LaunchedServer {
public:
    LaunchedServer(const std::filesystem::path& program, const std::filesystem::path& data);
    ~LaunchedServer();
    LaunchedServer(const LaunchedServer&) = delete;
    LaunchedServer& operator=(const LaunchedServer&) = delete;

    int Port() const { return port_; }
    /// From launch until the server printed its address.
    std::chrono::duration<double> StartTime() const { return startTime_; }
    std::int64_t ResidentKiB() const;

private:
    void Stop();

    pid_t process_ = 0;
    int port_ = 0;
    std::chrono::duration<double> startTime_{};
};

}  // namespace varnock::server::bench
