#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/widgets/scroll_view.h"
#include "platform/phone/online_games.h"
#include "services/popups/popup.h"

namespace varnock::Mavo {

/// An achievement or a score.
class OnlineGamesRow : public Component {
public:
    Ref<Text> title;
    Ref<Text> value;
    /// Takes the value's place on an achievement that is complete.
    Ref<GameObject> check;

    void Declare(Settings& settings) override;
    void Show(std::string titleText, std::string valueText, bool complete);
};

/// Lists the local online-games service's achievements or best scores.
class OnlineGamesPanel : public Popup {
public:
    Ref<Text> heading;
    Ref<ScrollView> list;
    Template row;

    static OnlineGamesPanel& Instance();

    void Declare(Settings& settings) override;
    /// An empty id shows all leaderboards.
    void Show(platform::OnlineGames::Page page, const std::string& leaderboardId);
};

}  // namespace varnock::Mavo
