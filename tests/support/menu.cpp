/*
 * Helpers for tests that work through the menus: they tap buttons by name with pauses between,
 * inspect dots and drawn sprites, and can play an earlier run in a process of its own.
 */
#include "tests/support/menu.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "platform/ads/ad_kit.h"

namespace varnock {

void Menu::Go(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
        game->Tap(button);
        game->Wait(0.7f);
    }
}

void Menu::DoubleTap(const std::string& button) {
    const std::vector<Driver::Pressable> buttons = game->Buttons();
    const auto found = std::ranges::find(buttons, button, &Driver::Pressable::name);
    ASSERT_NE(found, buttons.end()) << button;
    // Both taps use the place found at the start, as the first may already have moved or closed
    // the button.
    game->TapAt(found->at);
    game->Wait(0.1f);
    game->TapAt(found->at);
    game->Wait(0.7f);
}

void Menu::Watch(const std::string& button) {
    DoubleTap(button);
    game->Wait(platform::AdKit::SHOW_SECONDS);
}

bool Menu::HasRedDot(const std::string& button) const {
    return Scene::Find(button)->Find("dot")->IsActiveSelf();
}

bool Menu::Draws(std::string_view sprite) {
    return std::ranges::any_of(DrawList::OfScene().graphics, [&](const DrawItem& item) {
        // Items drawn by other components give null here and are passed over.
        const auto* picture = dynamic_cast<const SpriteRenderer*>(item.component);
        return picture && picture->sprite.Name().starts_with(sprite);
    });
}

void Menu::InAnEarlierRun(const std::function<void()>& play) {
    // Runs in the child process of the exit test. The game is closed first; _Exit then skips all
    // destructors, so the fixture is not torn down there, and failed checks reach the parent as
    // exit code 1.
    const auto run = [&] {
        Launch();
        play();
        game.reset();
        EXPECT_THAT(log.errors, testing::IsEmpty());
        std::_Exit(HasFailure() ? 1 : 0);
    };
    ASSERT_EXIT(run(), testing::ExitedWithCode(0), "");
}

}  // namespace varnock
