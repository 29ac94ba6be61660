/*
 * Drives a server with concurrent HTTP submits and measures how many it answers and how fast. Each
 * client has a thread, sends one submit at a time and counts it in a result of its own until the
 * common end time. Once the threads are joined, the results are merged and the latencies sorted,
 * which the percentile lookup relies on.
 */
#include "server/bench/load.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <string>
#include <thread>

#include "server/bench/players_file.h"

namespace varnock::server::bench {
namespace {

/// Of a hundred submits, how many come from new players and how many change an old player's level; the rest
/// report the level that the player already has, which is what the game sends nearly always.
constexpr int NEW_PERCENT = 10;
constexpr int CHANGE_PERCENT = 5;
constexpr int CHANGED_LEVELS = 40;
/// Bounds a client's loop even if the clock misbehaves.
constexpr std::int64_t MAX_SUBMITS_PER_CLIENT = 1'000'000;
constexpr time_t CLIENT_TIMEOUT_S = 30;

struct Submit {
    std::string id;
    int level;
};

class Client {
public:
    // The index seeds the generator, so clients differ from one another while each draws from the
    // same sequence on every run.
    Client(const Workload& workload, int index)
        : workload_(workload),
          index_(index),
          random_(static_cast<std::mt19937::result_type>(index)),
          http_("127.0.0.1", workload.port) {
        http_.set_read_timeout(CLIENT_TIMEOUT_S);
        http_.set_write_timeout(CLIENT_TIMEOUT_S);
    }

    void Run(std::chrono::steady_clock::time_point end, LoadResult& result) {
        for (std::int64_t count = 0; count < MAX_SUBMITS_PER_CLIENT && std::chrono::steady_clock::now() < end;
             ++count) {
            const auto start = std::chrono::steady_clock::now();
            const bool answered = Send(Next());
            const std::chrono::duration<double, std::milli> latency =
                std::chrono::steady_clock::now() - start;
            if (answered) {
                ++result.submits;
                result.latencies.push_back(latency.count());
            } else {
                ++result.failures;
            }
        }
    }

private:
    // One roll of 0 to 99 decides the kind: 7 gives a new player, 12 an old one with a drawn
    // level, 60 an old one with the level from LevelOf.
    Submit Next() {
        const int roll = std::uniform_int_distribution(0, 99)(random_);
        if (roll < NEW_PERCENT)
            return {"new-" + std::to_string(index_) + "-" + std::to_string(++newPlayers_), 0};
        const std::int64_t player =
            std::uniform_int_distribution<std::int64_t>(0, workload_.players - 1)(random_);
        const bool change = roll < NEW_PERCENT + CHANGE_PERCENT;
        return {IdOf(player),
                change ? std::uniform_int_distribution(0, CHANGED_LEVELS)(random_) : LevelOf(player)};
    }

    bool Send(const Submit& submit) {
        const httplib::Params form{{"UserId", submit.id},
                                   {"Level", std::to_string(submit.level)},
                                   {"Name", "Bench " + submit.id},
                                   {"AppPackage", PACKAGE}};
        const httplib::Result reply = http_.Post("/API/app/leaderboard", form);
        if (!reply || reply->status != 200) return false;
        // With exceptions off, a body that is not JSON parses to a discarded value, which is no
        // object and so counts as a failure.
        const auto answer = nlohmann::json::parse(reply->body, nullptr, false);
        return answer.is_object() && answer.value("userCurRank", 0) >= 1;
    }

    const Workload& workload_;
    int index_;
    std::mt19937 random_;
    httplib::Client http_;
    int newPlayers_ = 0;
};

}  // namespace

double LoadResult::Percentile(double share) const {
    if (latencies.empty()) return 0;
    // Rounds down to a latency that was measured: of 200, a share of 0.99 gives 0.99 * 199 =
    // 197.01, so index 197. The share must lie within 0 and 1.
    const auto index = static_cast<std::size_t>(share * static_cast<double>(latencies.size() - 1));
    return latencies[index];
}

LoadResult RunLoad(const Workload& workload) {
    // Each thread writes only its own element and the vector keeps its size meanwhile, so no lock
    // is needed.
    std::vector<LoadResult> results(static_cast<std::size_t>(workload.clients));
    const auto start = std::chrono::steady_clock::now();
    const auto end =
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(workload.duration);
    {
        // Leaving the block joins the threads, so the results are complete before they are merged,
        // and the elapsed time includes submits still under way at the end time.
        std::vector<std::jthread> clients;
        for (int index = 0; index < workload.clients; ++index) {
            clients.emplace_back([&, index] { Client(workload, index).Run(end, results[index]); });
        }
    }
    LoadResult total{.elapsed = std::chrono::steady_clock::now() - start};
    for (const LoadResult& result : results) {
        total.submits += result.submits;
        total.failures += result.failures;
        total.latencies.insert(total.latencies.end(), result.latencies.begin(), result.latencies.end());
    }
    std::ranges::sort(total.latencies);
    return total;
}

}  // namespace varnock::server::bench
