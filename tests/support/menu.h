#pragma once

#include "services/profile/user_data.h"
#include "tests/support/field.h"

namespace varnock {

/// The whole game, for journeys through the menu scene. It starts on a Wednesday.
class Menu : public Field {
protected:
    static Mavo::UserData& Profile() { return Mavo::UserData::Instance(); }
    static int Coins() { return Profile().SelfData().CoinCount; }

    /// Taps each button, and lets what that sets off come to rest.
    void Go(std::initializer_list<std::string> buttons);
    /// Two taps on the button's place, a tenth of a second apart.
    void DoubleTap(const std::string& button);
    /// Taps the button and watches its video to the end.
    void Watch(const std::string& button);
    bool Shows(const std::string& text) const { return std::ranges::count(game->Texts(), text) > 0; }
    bool HasRedDot(const std::string& button) const;
    /// Whether a sprite whose name starts like this is drawn.
    static bool Draws(std::string_view sprite);
    bool Heard(const std::string& clip) const { return std::ranges::count(sounds, clip) > 0; }

    /// Plays and closes the game in a process of its own, as the game's managers last as long as that does.
    void InAnEarlierRun(const std::function<void()>& play);
    /// On the data that earlier runs left.
    void Launch() { game.emplace(Driver::Options{.dataFolder = data.path}); }

    // The game must close before its data folder goes.
    ~Menu() override { game.reset(); }

    TemporaryFolder data;
};

}  // namespace varnock
