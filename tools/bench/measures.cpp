#include "tools/bench/measures.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "engine/audio/audio_device.h"
#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/draw/renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/window.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/ropes/rope_creator.h"
#include "tools/levels/campaign.h"
#include "tools/levels/level_files.h"
#include "tools/levels/level_range.h"

namespace varnock::Measure {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int REPEATS = 7;
/// Few enough that the ropes are still swinging.
constexpr int STEPS = 100;
constexpr int PICTURES = 20;
constexpr int ROUNDS = 20;
constexpr int MEMORY_LAPS = 5;
/// Drawing every frame of a hundred rounds would take many minutes and touch no more memory.
constexpr int FRAMES_PER_PICTURE = 30;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The mean time of a call in the quickest of several batches, which is the one least disturbed.
double TimeOf(int calls, const std::function<void()>& prepare, const std::function<void()>& call) {
    double best = std::numeric_limits<double>::max();
    for (int batch = 0; batch < REPEATS; ++batch) {
        prepare();
        const Clock::time_point start = Clock::now();
        for (int count = 0; count < calls; ++count) call();
        best = std::min(best, MillisecondsSince(start) / calls);
    }
    return best;
}

/// A line of /proc/self/status, in MiB.
double MemoryStatus(const std::string& key) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == key) status >> kibibytes;
    }
    return kibibytes / 1024;
}

int Busyness(const Template& level) {
    const GameObject& root = level.Prototype();
    int count = static_cast<int>(root.GetComponentsInChildren<Rigidbody2D>().size());
    for (const auto& bottle : root.GetComponentsInChildren<BottleCtrl>()) count += bottle->ropeSegments + 1;
    for (const auto& hanger : root.GetComponentsInChildren<RopeCreator>()) count += hanger->ropeSegments;
    return count;
}

}  // namespace

Template BusiestLevel() {
    const Driver game;
    Arguments none({});
    return std::ranges::max(LevelsNamed(none), {}, Busyness);
}

Pair Step(const Template& level, std::uint64_t seed) {
    LevelRange range(level, 1 / Time::FIXED_DELTA);
    const auto open = [&] {
        range.Open({.seed = seed});
        // The bottles of the level before go one frame later.
        range.TheDriver().RunFrame();
    };
    const auto bareStep = [] {
        for (int subStep = 0; subStep < SUB_STEPS; ++subStep) {
            PhysicsWorld::Get().World().Step(Time::FIXED_DELTA / SUB_STEPS, Physics::velocityIterations,
                                             Physics::positionIterations);
        }
    };
    return {TimeOf(STEPS, open, [&] { range.TheDriver().RunFrame(); }), TimeOf(STEPS, open, bareStep)};
}

Pair Draw(const Template& level, std::uint64_t seed) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const sdl::Owned<SDL_Window> window(
        SDL_CreateWindow("", 0, 0, Window::FIRST_SIZE.x, Window::FIRST_SIZE.y, 0));
    const sdl::Owned<SDL_Renderer> target(SDL_CreateRenderer(window.get(), -1, 0));
    if (!target) throw std::runtime_error(SDL_GetError());
    Display::SetSize(Window::FIRST_SIZE);
    LevelRange range(level);
    range.Open({.seed = seed});
    Renderer renderer(*target);

    // Drawn like any picture of the game: made for the design size, filtered and blended.
    const Bitmap veil(Display::DESIGN_SIZE.x, Display::DESIGN_SIZE.y, Pixel(90, 140, 200, 128));
    const sdl::Owned<SDL_Texture> picture(SDL_CreateTextureFromSurface(target.get(), sdl::View(veil).get()));
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);

    // Reading a pixel back waits until the drawing is really done.
    const auto finish = [&] {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(target.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    };
    const auto drawLevel = [&] {
        renderer.DrawScene();
        finish();
    };
    const auto drawPicture = [&] {
        SDL_RenderCopy(target.get(), picture.get(), nullptr, nullptr);
        finish();
    };
    return {TimeOf(PICTURES, drawLevel, drawLevel), TimeOf(PICTURES, drawPicture, drawPicture)};
}

Pair Frames(std::uint64_t seed) {
    Driver driver({.seed = seed});
    std::vector<double> frames;
    Clock::time_point start;
    driver.beforeFrame.Connect([&] { start = Clock::now(); });
    driver.afterFrame.Connect([&] { frames.push_back(MillisecondsSince(start)); });
    Campaign(driver).PlayThrough(GameMode::FOREST, ROUNDS);

    std::ranges::sort(frames);
    return {Time::Now() * 1000 / std::accumulate(frames.begin(), frames.end(), 0.0),
            frames[frames.size() * 999 / 1000]};
}

Pair Memory(std::uint64_t seed) {
    const VideoSystem video;
    Window window(video, "", {{0, 0}, Window::FIRST_SIZE});
    Driver driver({.seed = seed});
    // With sound, as the game plays.
    AudioDevice::OpenSpeakers();
    driver.afterFrame.Connect([&] {
        if (Time::Frame() % FRAMES_PER_PICTURE != 0) return;
        window.Draw();
        // A display would take each picture before the next; nothing else keeps the pictures of a game
        // that runs faster than real time from piling up.
        window.Finish();
    });
    // The same rounds over and over, since each new level's template is rightly kept. What a lap keeps is
    // measured where it ends: the peak would count as growth a moment that merely goes higher once.
    double afterFirstLap = 0;
    for (int lap = 0; lap < MEMORY_LAPS; ++lap) {
        Campaign(driver).PlayThrough(GameMode::FOREST, ROUNDS);
        if (lap == 0) afterFirstLap = MemoryStatus("VmRSS:");
    }
    return {MemoryStatus("VmHWM:"), MemoryStatus("VmRSS:") - afterFirstLap};
}

}  // namespace varnock::Measure
