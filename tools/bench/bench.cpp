#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "app/windowed.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/window.h"
#include "tools/bench/measures.h"
#include "tools/commands.h"
#include "tools/jobs.h"
#include "tools/temporary_folder.h"

namespace varnock {
namespace {

constexpr int LAUNCHES = 7;
/// What the allocator's own scatter may add without anything leaking, in MiB.
constexpr double NO_GROWTH = 4;

std::string InOwnProcess(const std::function<std::string()>& task) {
    const JobResult result = RunJobs(1, [&](int) { return JobResult{true, task()}; }).front();
    if (!result.passed) throw std::runtime_error("a measurement failed:" + result.output);
    return result.output;
}

Measure::Pair Measured(const std::function<Measure::Pair()>& measure) {
    std::istringstream words(InOwnProcess([&] {
        const Measure::Pair pair = measure();
        return fmt::format("{} {}", pair.first, pair.second);
    }));
    Measure::Pair pair;
    words >> pair.first >> pair.second;
    return pair;
}

using Output = std::unique_ptr<FILE, int (*)(FILE*)>;

/// Starts a program that lies beside this one, and reads what it prints.
Output Start(const std::string& command) {
    setenv("VARNOCK_PROGRAMS", Content::Root().parent_path().c_str(), 1);
    return Output(popen(("exec \"$VARNOCK_PROGRAMS\"/" + command).c_str(), "r"), pclose);
}

/// The time until the program printed a number, and that number.
Measure::Pair Launch(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    const Output output = Start(command);
    double number = 0;
    if (!output || std::fscanf(output.get(), "%lf", &number) != 1)
        throw std::runtime_error(command + " did not start");
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            number};
}

/// For each program, the least time until it printed a number, and that number. They take turns, so that
/// both meet the machine as busy.
std::pair<Measure::Pair, Measure::Pair> LaunchInTurn(const std::string& first, const std::string& second) {
    constexpr Measure::Pair NONE{std::numeric_limits<double>::max(), 0};
    std::pair<Measure::Pair, Measure::Pair> best{NONE, NONE};
    const auto keep = [](Measure::Pair& kept, const Measure::Pair& launch) {
        if (launch.first < kept.first) kept = launch;
    };
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        keep(best.first, Launch(first));
        keep(best.second, Launch(second));
    }
    return best;
}

/// Runs the program once, and gives the two numbers that it printed last.
Measure::Pair Launched(const std::string& command) {
    const Output output = Start(command);
    Measure::Pair pair;
    bool found = false;
    while (output && std::fscanf(output.get(), "%lf %lf", &pair.first, &pair.second) == 2) found = true;
    if (!found) throw std::runtime_error(command + " gave no measurement");
    return pair;
}

/// The game exactly as `varnock` starts it, up to its first picture.
bool ShowFirstPicture() {
    const TemporaryFolder data;
    PlayInWindow(data.path, [](Window& window) {
        // Without a display, nothing else waits for the picture to be drawn.
        window.Finish();
        std::puts("0");
        std::fflush(stdout);
        Engine::Quit();
    });
    return true;
}

// Its json member's destructor may allocate while it frees, which the check takes for a throw.
class Results {  // NOLINT(bugprone-exception-escape)
public:
    void AtMost(const char* name, double value, double limit, const std::string& from) {
        Add(name, value, value <= limit, from);
    }
    void AtLeast(const char* name, double value, double limit, const std::string& from) {
        Add(name, value, value >= limit, from);
    }
    void Ratio(const char* name, Measure::Pair times, double limit) {
        AtMost(name, times.first / times.second, limit,
               fmt::format("{:.3f} ms over {:.3f} ms", times.first, times.second));
    }

    bool Close() const {
        fmt::print("{}\n", values_.dump());
        return allMet_;
    }

private:
    void Add(const char* name, double value, bool met, const std::string& from) {
        fmt::print("{} {} {:.2f} ({})\n", met ? "ok  " : "MISS", name, value, from);
        values_[name] = std::round(value * 100) / 100;
        allMet_ = allMet_ && met;
    }

    nlohmann::ordered_json values_;
    bool allMet_ = true;
};

/// One measure in this very process, so that a profiler sees it. Prints its two numbers.
bool MeasureAlone(const std::string& name, std::uint64_t seed) {
    const std::map<std::string, std::function<Measure::Pair()>> measures = {
        {"step", [&] { return Measure::Step(Measure::BusiestLevel(), seed); }},
        {"frames", [&] { return Measure::Frames(seed); }},
        {"draw", [&] { return Measure::Draw(Measure::BusiestLevel(), seed); }},
        {"memory", [&] { return Measure::Memory(seed); }},
    };
    const auto measure = measures.find(name);
    if (measure == measures.end()) throw std::runtime_error("no measure '" + name + "'");
    const auto [first, second] = measure->second();
    fmt::print("{} {}\n", first, second);
    return true;
}

}  // namespace

bool Bench(Arguments& arguments) {
    if (arguments.Flag("--first-picture")) return ShowFirstPicture();
    const std::uint64_t seed = arguments.Seed();
    const std::optional<std::string> alone = arguments.Option("--measure");
    arguments.End();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (alone) return MeasureAlone(*alone, seed);

    const Template level(InOwnProcess([] { return Measure::BusiestLevel().Path(); }));
    fmt::print("busiest level: {}\n", level.Path());
    Results results;
    results.Ratio("step_ratio", Measured([&] { return Measure::Step(level, seed); }), 2);

    const auto [realtimeFactor, worstFrame] = Measured([&] { return Measure::Frames(seed); });
    results.AtLeast("realtime_factor", realtimeFactor, 100, "the first 20 rounds");
    results.AtMost("worst_frame_ms", worstFrame, 8, "their 99.9th percentile");
    results.Ratio("draw_ratio", Measured([&] { return Measure::Draw(level, seed); }), 3);

    const auto [bareWindow, game] = LaunchInTurn("varnock-bare-window", "varnock-dev bench --first-picture");
    const auto [bareStart, bareKibibytes] = bareWindow;
    results.Ratio("start_ratio", {game.first, bareStart}, 2);

    // A fresh process, as the game's is: a forked one would start with this one's memory.
    const auto [peak, growth] = Launched(fmt::format("varnock-dev bench --seed {} --measure memory", seed));
    const double bare = bareKibibytes / 1024;
    results.AtMost("extra_memory_mib", peak - bare, 64,
                   fmt::format("{:.0f} MiB over {:.0f} MiB", peak, bare));
    results.AtMost("memory_growth_mib", growth, NO_GROWTH, "from the 20th to the 100th round");
    return results.Close();
}

}  // namespace varnock
