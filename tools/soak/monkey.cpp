/*
 * Plays the game with weighted random input and can then search for a way back to the main scene.
 * DoSomething and FindWayHome both deal with the quit question before any other input. Every
 * choice draws from one seeded generator, so an added or reordered draw changes all that a seed
 * does afterwards.
 */
#include "tools/soak/monkey.h"

#include <algorithm>

#include "engine/core/calendar.h"
#include "engine/core/display.h"
#include "engine/scene/scene.h"
#include "play/state/play_state.h"
#include "screens/shell/game_manager.h"

namespace varnock {
namespace {

constexpr int TRIES_TO_GET_HOME = 400;
constexpr Vec2 WINDOW_SIZES[] = {{1280, 720}, {1024, 768}, {1680, 720}, {480, 270}, {600, 1000}};

// The endings let prefixed names match too, such as `popup_close`.
bool LeadsHome(const Driver::Pressable& button) {
    return button.name == "home" || button.name == "menu" || button.name.ends_with("close") ||
           button.name.ends_with("back");
}

}  // namespace

Vec2 Monkey::AnyPoint() {
    // Points are measured from the centre: a logical size of 1000 by 600 gives x from -500 to 500
    // and y from -300 to 300.
    return Vec2{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)} * Display::LOGICAL_SIZE;
}

bool Monkey::DeclineToQuit() {
    const std::vector<std::string> states = driver_.States();
    if (states.empty() || states.back() != "QuitState") return false;
    random_.Value() < 0.5f ? driver_.Back() : driver_.TapAt(ButtonOrAnyPoint("no"));
    // True means that an answer was tried, not that the question is gone: without a `no` button
    // the tap lands anywhere. Callers come back and try again.
    return true;
}

Vec2 Monkey::ButtonOrAnyPoint(const std::string& name) {
    const std::vector<Driver::Pressable> buttons = driver_.Buttons();
    const auto button = std::ranges::find(buttons, name, &Driver::Pressable::name);
    return button == buttons.end() ? AnyPoint() : button->at;
}

void Monkey::TapAnyButton(int times) {
    std::vector<Driver::Pressable> buttons = driver_.Buttons();
    // Leaving is rarer than its share, or it would never get deep into the game.
    if (random_.Value() < 0.8f)
        std::erase_if(buttons,
                      [](const auto& button) { return button.name == "home" || button.name == "menu"; });
    // Chosen once, so a second tap hits the same place even if the first has changed the screen.
    const Vec2 point =
        buttons.empty() ? AnyPoint() : buttons[random_.Range(0, static_cast<int>(buttons.size()))].at;
    for (int tap = 0; tap < times; ++tap) {
        driver_.TapAt(point);
        driver_.Wait(random_.Range(0.0f, 0.15f));
    }
}

void Monkey::PlayWell() {
    const Ref<PlayState> play = PlayState::GetInstance();
    if (!play) return;
    // Frames run during this wait, so the state may vanish or be covered meanwhile. That ends the
    // wait early, and `play` has to be tested again after it.
    driver_.WaitUntil([&] { return !play || !play->IsTopState() || play->IsLevelOpen(); }, 3);
    if (!play || !play->IsLevelOpen() || Level::Of(play->CurrentLevel()).dificulty == 0) return;
    driver_.Shoot(StoredShots(play->CurrentLevel()));
    driver_.Wait(random_.Range(2.0f, 7.0f));
}

void Monkey::UpsetTheMachine() {
    Engine& engine = driver_.TheGame().TheEngine();
    // The upper bound is exclusive, so 5 is what reaches the default case.
    switch (random_.Range(0, 6)) {
        case 0: return engine.SetFocused(random_.Value() < 0.5f);
        case 1:
            engine.SetPaused(true);
            // One frame passes while paused, and the pause never outlasts this call, unlike a lost
            // focus, which stays until it is set again.
            driver_.RunFrame(0);
            return engine.SetPaused(false);
        case 2:
            return Display::SetSize(
                WINDOW_SIZES[random_.Range(0, static_cast<int>(std::size(WINDOW_SIZES)))]);
        case 3: return driver_.RunFrame(random_.Range(0.1f, 3.0f));
        case 4: return Calendar::Advance(std::chrono::minutes(random_.Range(-3 * 24 * 60, 9 * 24 * 60)));
        default: return driver_.PressKey(random_.Value() < 0.5f ? Key::H : Key::A);
    }
}

void Monkey::DoSomething() {
    if (DeclineToQuit()) return;
    // Out of 100: 40 tap a button (10 of them twice), 8 tap anywhere, 18 drag, 10 go back, 14 play
    // well and 10 upset the machine.
    const int roll = random_.Range(0, 100);
    if (roll < 40) {
        TapAnyButton(roll < 10 ? 2 : 1);
    } else if (roll < 48) {
        driver_.TapAt(AnyPoint());
    } else if (roll < 66) {
        const Vec2 from = AnyPoint();
        driver_.Drag(from, AnyPoint(), true);
        // With the drag still held, 48 and 49 go back, while 50 and 51 upset the machine.
        if (roll < 52) roll < 50 ? driver_.Back() : UpsetTheMachine();
        driver_.Release();
    } else if (roll < 76) {
        driver_.Back();
    } else if (roll < 90) {
        PlayWell();
    } else {
        UpsetTheMachine();
    }
    // Mostly short, so that the next input falls into a slide or a fade.
    driver_.Wait(1.5f * std::pow(random_.Value(), 3.0f));
}

bool Monkey::FindWayHome() {
    // Each attempt waits 0.7 seconds and declining to quit uses one up, so giving up takes at
    // least 280 seconds of waiting.
    for (int attempt = 0; attempt < TRIES_TO_GET_HOME && !Engine::IsQuitting(); ++attempt) {
        driver_.Wait(0.7f);
        if (DeclineToQuit()) continue;
        // The scene alone is not enough: its play button must be open to a tap as well.
        if (Scene::Name() == GameManager::MainSceneName && driver_.CanTap("play")) return true;

        const std::vector<Driver::Pressable> buttons = driver_.Buttons();
        const auto exit = std::ranges::find_if(buttons, LeadsHome);
        // With an exit in sight, three rolls in four take it and 0 taps any button. Without one, 1
        // goes back, 2 taps anywhere, and 0 and 3 tap any button, so a screen with no known exit
        // still gets every kind of input.
        const int roll = random_.Range(0, 4);
        if (exit != buttons.end() && roll > 0) {
            driver_.TapAt(exit->at);
        } else if (roll == 1) {
            driver_.Back();
        } else if (roll == 2) {
            driver_.TapAt(AnyPoint());
        } else {
            TapAnyButton(1);
        }
    }
    return false;
}

}  // namespace varnock
