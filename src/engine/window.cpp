#include "engine/window.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/leak_report.h"

namespace varnock {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = Input::Report::Kind;

constexpr auto FRAME_LENGTH = std::chrono::nanoseconds(1'000'000'000 / 60);

void PostInput(const SDL_Event& event) {
    const auto at = [](int x, int y) { return Vec2(x, Display::Size().y - y); };
    const auto key = [&] { return static_cast<Key>(event.key.keysym.sym); };
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Post({Kind::Move, at(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                at(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL: return Input::Post({Kind::Wheel, {0, event.wheel.preciseY}});
        case SDL_KEYDOWN:
            if (event.key.repeat && key() != Key::Backspace) return;
            return Input::Post({.kind = Kind::KeyDown, .key = key()});
        case SDL_KEYUP: return Input::Post({.kind = Kind::KeyUp, .key = key()});
        case SDL_TEXTINPUT: return Input::Post({.kind = Kind::Text, .text = event.text.text});
    }
}

/// The main display's area that panels leave free. None where it is unknown, or made up by a driver that
/// shows nothing: tests and measurements there keep the first size.
std::optional<PixelBox> UsableArea() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return std::nullopt;
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) == 0) return PixelBox{{area.x, area.y}, {area.w, area.h}};
    Log::Warning("the screen's size is unknown, so the window may not fit it: {}", SDL_GetError());
    return std::nullopt;
}

}  // namespace

VideoSystem::VideoSystem() {
    // Left to itself SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL turns SIGTERM and SIGINT into its quit event, and the first finger into the mouse.
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
}

VideoSystem::~VideoSystem() {
    SDL_Quit();
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Error("cannot show a box: {}", SDL_GetError());
}

struct Window::Parts {
    sdl::Owned<SDL_Window> window;
    sdl::Owned<SDL_Renderer> target;
    std::optional<Renderer> renderer;
};

PixelBox Window::FirstPlace(const VideoSystem& /*video*/) {
    const PixelBox usable = UsableArea().value_or(PixelBox{{0, 0}, FIRST_SIZE + FRAME_ALLOWANCE});
    return FitFirstWindow(usable, FIRST_SIZE, FRAME_ALLOWANCE, MIN_SIZE);
}

Window::Window(const VideoSystem& /*video*/, const std::string& title, const PixelBox& place)
    : parts_(std::make_unique<Parts>()) {
    const glm::ivec2 size = place.size;
    parts_->window.reset(SDL_CreateWindow(title.c_str(), place.corner.x, place.corner.y, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE));
    if (parts_->window)
        parts_->target.reset(SDL_CreateRenderer(parts_->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!parts_->target) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(parts_->window.get(), MIN_SIZE.x, MIN_SIZE.y);
    // Only read here, so that a game starting meanwhile can read it too.
    if (Display::Size() != Vec2(size)) Display::SetSize(size);
}

Window::~Window() {
    // Closing the window unloads its drivers.
    LeakReport::KeepLibrariesLoaded();
}

void Window::SetIcon(const Sprite& icon) {
    const Bitmap pixels = icon.Pixels();
    SDL_SetWindowIcon(parts_->window.get(), sdl::View(pixels).get());
}

void Window::ReadPicturesAhead() {
    Renderer::ReadAhead();
}

void Window::Run(Engine& engine, const std::function<void(float seconds)>& frame) {
    Clock::time_point last = Clock::now();
    for (Clock::time_point due = last; PollEvents(engine), !Engine::IsQuitting();) {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
        frame(elapsed.count());

        // Vertical sync can't be relied on: it may be missing, or faster than 60 frames a second.
        due = std::max(due + FRAME_LENGTH, Clock::now() - FRAME_LENGTH);
        std::this_thread::sleep_until(due);
    }
}

void Window::Draw() {
    if (minimised_) return;
    // Made at the first picture, when the game's start is over.
    if (!parts_->renderer) parts_->renderer.emplace(*parts_->target);
    if (std::exchange(newPictureMemory_, false)) ClearNewPictureMemory();
    parts_->renderer->DrawScene();
    SDL_RenderPresent(parts_->target.get());
}

void Window::ClearNewPictureMemory() {
    // Without a graphics card, new picture memory is untouched, and the drawing threads read each page of
    // it before they write it: with many of them at once, every page costs two faults and a flush of every
    // core's address cache. The first picture took up to 200 ms longer on a busy machine. Clearing first
    // makes the first touch a plain write; the frame then paints over the black.
    SDL_SetRenderDrawColor(parts_->target.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(parts_->target.get());
}

void Window::Finish() {
    // Reading a pixel back needs the drawing before it done.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(parts_->target.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::PollEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        PostInput(event);
        if (event.type == SDL_QUIT) Engine::Quit();
        if (event.type != SDL_WINDOWEVENT) continue;

        const Uint32 flags = SDL_GetWindowFlags(parts_->window.get());
        // A window hidden away is out of sight just as a minimised one is.
        minimised_ = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        engine.SetPaused(minimised_);
        engine.SetFocused((flags & SDL_WINDOW_INPUT_FOCUS) != 0);
        if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) continue;
        Display::SetSize({event.window.data1, event.window.data2});
        newPictureMemory_ = true;
    }
}

}  // namespace varnock
