/*
 * Shows one scrolling list that serves both for achievements and for leaderboard records. Show
 * picks the page, reads the entries from the device's games service and has ShowRows fit the row
 * objects to them, after which each OnlineGamesRow writes its own texts. The rows are rebuilt from
 * current data on every call.
 */
#include "services/popups/online_games_panel.h"

#include "engine/templates/settings.h"
#include "platform/device.h"
#include "services/popups/rows.h"

namespace varnock::Mavo {

using platform::OnlineGames;

void OnlineGamesRow::Declare(Settings& settings) {
    settings.Require("title", title);
    settings.Require("value", value);
    settings.Require("check", check);
}

void OnlineGamesRow::Show(std::string titleText, std::string valueText, bool complete) {
    title->text = std::move(titleText);
    value->text = complete ? "" : std::move(valueText);
    check->SetActive(complete);
}

OnlineGamesPanel& OnlineGamesPanel::Instance() {
    static Ref<OnlineGamesPanel> instance;
    return FindOrMake(instance, Template("popups/online_games"));
}

void OnlineGamesPanel::Declare(Settings& settings) {
    Popup::Declare(settings);
    settings.Require("heading", heading);
    settings.Require("list", list);
    settings.Require("row", row);
}

void OnlineGamesPanel::Show(OnlineGames::Page page, const std::string& leaderboardId) {
    Object().SetActive(true);
    GameObject& rows = *list->content;
    // The content object stays from one showing to the next, so without this the list would open
    // where it was last scrolled to.
    rows.SetLocalY(0);
    const OnlineGames& games = platform::Device::Games();

    if (page == OnlineGames::Page::Achievements) {
        heading->text = "Achievements";
        ShowRows<OnlineGamesRow>(rows, row, games.Achievements(), [](auto& line, const auto& entry) {
            line.Show(entry.title, fmt::format("{}%", entry.progress),
                      entry.progress >= OnlineGames::COMPLETE);
        });
        return;
    }
    heading->text = "Your records";
    // A vector of its own, so the filter below leaves the service's list alone. An id that matches
    // no board leaves it empty, and the panel then shows only its heading.
    std::vector<OnlineGames::Leaderboard> boards = games.Leaderboards();
    if (!leaderboardId.empty())
        std::erase_if(boards, [&](const auto& board) { return board.id != leaderboardId; });
    ShowRows<OnlineGamesRow>(rows, row, boards, [](auto& line, const auto& entry) {
        // A board without a best score shows a dash, and false keeps the check mark off.
        line.Show(entry.title, entry.best ? std::to_string(*entry.best) : "-", false);
    });
}

}  // namespace varnock::Mavo
