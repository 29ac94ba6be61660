#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace varnock::server::bench {

struct Workload {
    int port;
    /// Players already in the file, numbered from 0.
    std::int64_t players;
    int clients;
    std::chrono::duration<double> duration;
};

struct LoadResult {
    std::int64_t submits = 0;
    std::int64_t failures = 0;
    std::chrono::duration<double> elapsed{};
    /// Of the answered submits, in milliseconds, sorted.
    std::vector<double> latencies;

    double PerSecond() const { return static_cast<double>(submits) / elapsed.count(); }
    /// Of the latencies, 0 when none was measured.
    double Percentile(double share) const;
};

/// Clients that submit one after another as players of the file and some new ones, until the time is up.
LoadResult RunLoad(const Workload& workload);

}  // namespace varnock::server::bench
