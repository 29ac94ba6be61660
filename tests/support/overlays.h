#pragma once

#include "engine/scene/scene.h"
#include "progress/record/game_data.h"
#include "tests/support/menu.h"

namespace varnock {

/// The whole game, for journeys through the screens over the field.
class Overlays : public Menu {
protected:
    /// Screens from the bottom up, without the play state under them.
    using Stack = std::vector<std::string>;

    static GameData& Record() { return GameData::Instance(); }

    Stack Screens() const {
        const Stack states = game->States();
        EXPECT_EQ(states.at(0), "PlayState");
        return {states.begin() + 1, states.end()};
    }

    /// Long enough for any slide and for the field's scroll behind it.
    void Settle() { game->Wait(3); }

    /// Taps each button and lets things settle. "<" is the back key.
    void Visit(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) {
            button == "<" ? game->Back() : game->Tap(button);
            Settle();
        }
    }

    /// From the title screen, by way of the first round.
    void ReachMainMenu() {
        TapIntoRound(1);
        game->WaitForLevel();
        Visit({"<", "exit"});
        ASSERT_EQ(Screens(), Stack{"MainMenuState"});
    }

    void StartAtMainMenu(int coins = 0) {
        Launch();
        ReachMainMenu();
        Record().AddCoins(coins);
    }

    void LoseRound() {
        game->WaitForLevel();
        while (Play().curArrowsCount > 0) Fire({-100, 200});
        ASSERT_TRUE(WaitForScreen("LoseState"));
    }
};

}  // namespace varnock
