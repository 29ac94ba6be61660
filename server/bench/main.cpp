// Measures how the leaderboard holds up as a package grows: the same load against a small and a large file.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "server/bench/launched_server.h"
#include "server/bench/load.h"
#include "server/bench/players_file.h"
#include "tools/temporary_folder.h"

namespace varnock::server::bench {
namespace {

// The baseline is fixed; only the large count can be set on the command line.
constexpr std::int64_t SMALL_PLAYERS = 1'000;
constexpr std::int64_t LARGE_PLAYERS = 1'000'000;
constexpr int CLIENTS = 16;
constexpr double DEFAULT_SECONDS = 10;

// What the large file must still manage.
constexpr double MIN_RATE_RATIO = 0.2;
constexpr double MAX_P99_MS = 250;
constexpr double MAX_START_S = 5;

struct Options {
    std::filesystem::path server;
    double seconds = DEFAULT_SECONDS;
    std::int64_t largePlayers = LARGE_PLAYERS;
};

struct Measured {
    std::int64_t players;
    double fileSeconds;
    double startSeconds;
    LoadResult load;
    std::int64_t residentKiB;
};

// Takes pairs of a name and a value, a later one overriding an earlier one of the same name. The
// default server is sought beside the running executable, so the working directory does not matter
// for it.
std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options{.server =
                        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "varnock-server"};
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--server") {
            options.server = arguments[1];
        } else if (name == "--seconds") {
            options.seconds = std::atof(arguments[1]);
        } else if (name == "--players") {
            options.largePlayers = std::atoll(arguments[1]);
        } else {
            return std::nullopt;
        }
    }
    // A name without a value is still in the span here. Text that is no number came out of atof or
    // atoll as 0, so the same test turns it down.
    if (!arguments.empty() || options.seconds <= 0 || options.largePlayers <= 0) return std::nullopt;
    return options;
}

// Runs one whole round for a file size. The file is complete and timed before the launch, so
// writing it does not count as start time.
Measured Measure(const Options& options, const std::filesystem::path& folder, std::int64_t players) {
    std::filesystem::create_directories(folder);
    const auto writing = std::chrono::steady_clock::now();
    WritePlayers(folder / "leaderboard.sqlite", players);
    const std::chrono::duration<double> written = std::chrono::steady_clock::now() - writing;

    // Lives until the return, so the small round's server has been stopped before the large round
    // begins.
    const LaunchedServer server(options.server, folder);
    Measured measured{
        .players = players, .fileSeconds = written.count(), .startSeconds = server.StartTime().count()};
    measured.load = RunLoad({.port = server.Port(),
                             .players = players,
                             .clients = CLIENTS,
                             .duration = std::chrono::duration<double>(options.seconds)});
    // Read while the server still runs, since its /proc entry goes with it, and after the load, so
    // that memory taken on under load counts too.
    measured.residentKiB = server.ResidentKiB();
    return measured;
}

// Prints a line for people and returns the figures for the report, without the time that the file
// took. The printed memory is in whole MiB, 51,300 KiB showing as 50, while the report keeps the
// KiB.
nlohmann::ordered_json Describe(const Measured& measured) {
    const LoadResult& load = measured.load;
    std::cout << measured.players << " players: file made in " << measured.fileSeconds << " s, started in "
              << measured.startSeconds << " s, " << load.PerSecond() << " submits/s (" << load.submits
              << " in " << load.elapsed.count() << " s, " << load.failures << " failed), p50 "
              << load.Percentile(0.5) << " ms, p99 " << load.Percentile(0.99) << " ms, resident "
              << measured.residentKiB / 1024 << " MiB\n";
    return {{"players", measured.players},     {"start_s", measured.startSeconds},
            {"submits", load.submits},         {"failures", load.failures},
            {"per_s", load.PerSecond()},       {"p50_ms", load.Percentile(0.5)},
            {"p99_ms", load.Percentile(0.99)}, {"rss_kib", measured.residentKiB}};
}

bool Run(const Options& options) {
    const TemporaryFolder folder;
    std::cout << "server: " << options.server.string() << ", " << CLIENTS << " clients, " << options.seconds
              << " s each\n";
    const Measured small = Measure(options, folder.path / "small", SMALL_PLAYERS);
    const Measured large = Measure(options, folder.path / "large", options.largePlayers);

    // With 3,000 submits/s small and 900 large this is 0.3, which meets 0.2. If neither run got an
    // answer, 0 / 0 is not a number, the comparison below is false and the goals count as missed.
    const double ratio = large.load.PerSecond() / small.load.PerSecond();
    const bool met = ratio >= MIN_RATE_RATIO && large.load.Percentile(0.99) <= MAX_P99_MS &&
                     large.startSeconds < MAX_START_S && small.load.failures == 0 && large.load.failures == 0;
    // Braced initializers are evaluated from left to right, so the line for the small file is
    // printed before the one for the large.
    nlohmann::ordered_json report{{"small", Describe(small)}, {"large", Describe(large)}};
    std::cout << "ratio " << ratio << " (goal " << MIN_RATE_RATIO << "), goals " << (met ? "met" : "MISSED")
              << '\n';
    report["ratio"] = ratio;
    report["met"] = met;
    std::cout << report.dump() << std::endl;
    return met;
}

}  // namespace
}  // namespace varnock::server::bench

int main(int argc, char** argv) {
    const auto options = varnock::server::bench::ParseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "usage: varnock-server-bench [--server PROGRAM] [--seconds N] [--players N]\n";
        return 2;
    }
    try {
        // A missed goal and an exception both exit with 1, but only the exception writes to
        // stderr; 2 is kept for wrong usage.
        return varnock::server::bench::Run(*options) ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "varnock-server-bench: " << failure.what() << '\n';
        return 1;
    }
}
