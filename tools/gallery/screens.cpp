/*
 * Drives a fresh game to each screen in a table of visits, one job to a visit, and saves what it
 * shows at the end. Follow() splits a visit's way at the semicolons and passes the commands on to
 * RunDriveLine(), apart from the two that add coins. The screenshot is taken before the checks, so
 * a visit that fails them still leaves its picture to look at.
 */
#include "tools/gallery/screens.h"

#include <fmt/format.h>

#include <sstream>

#include "progress/record/game_data.h"
#include "services/profile/user_data.h"
#include "tools/driver.h"
#include "tools/jobs.h"

namespace varnock {
namespace {

/// Each is the way a player takes from the title screen, in the commands of `varnock-dev drive`, and a button
/// that shows the screen was reached. "coins N" and "gold N" fill the progress record's purse and the
/// profile's, as earlier rounds would have.
struct Visit {
    // Becomes part of the file name, so two visits of the same name would write to the same
    // picture.
    std::string name;
    std::string way;
    // Must be tappable when the way has been followed, or the visit fails.
    std::string proof;
};

// Each of these pieces ends in "; " so that more commands can be added to it. They are built from
// top to bottom when the program starts, so a piece has to stand below those it uses.
const std::string INTO_ROUND = "tap play; wait 2; tap world_FOREST; wait 2; tap round_1; wait 3; ";
const std::string TO_MENU = INTO_ROUND + "back; wait 2; tap exit; wait 3; ";
// The same drag four times, then a longer wait; the "lose" visit expects its button after that.
const std::string SPEND_ARROWS =
    "drag 0 0 -100 200; wait 2; drag 0 0 -100 200; wait 2; drag 0 0 -100 200; wait 2; "
    "drag 0 0 -100 200; wait 8; ";
// With "hold" the drag ends still pressed, so letting go is a command of its own, a second later.
const std::string SLIDE_STRIP = "drag 100 0 -100 0 hold; wait 1; release; wait 3; ";

// Seven shots with 1.5 seconds after each and 3 at the end, which is 13.5 seconds of waiting.
const std::string WASTE_SEVEN = [] {
    std::string way;
    for (int arrow = 0; arrow < 7; ++arrow) way += "drag 0 0 200 100; wait 1.5; ";
    return way + "wait 3; ";
}();

// Each visit starts from a new game, so none can build on another: whatever it needs, such as the
// 200 coins of "new_skin", has to be in its own way. The index in this list is the job's index.
std::vector<Visit> Visits() {
    return {
        {"title", "wait 3", "play"},
        {"worlds", "tap play; wait 3", "world_FOREST"},
        {"rounds", "tap play; wait 2; tap world_FOREST; wait 3", "round_1"},
        {"bow_shop", "tap shop; wait 3", "buy_bow_2"},
        {"archer_shop", "tap shop; wait 2; tap tab_archers; wait 3", "buy_1000"},
        {"sign_in", "tap sign_in; wait 3", "sign_today"},
        {"settings", "tap settings; wait 3", "music_on"},
        {"records", "tap best_scores; wait 3", "games_close"},
        {"leaderboard", "tap leaderboard; wait 3", "rename"},
        {"round", INTO_ROUND, "pause"},
        {"aiming", INTO_ROUND + "drag 0 0 -150 120 hold; wait 0.5", "pause"},
        {"pause", INTO_ROUND + "back; wait 3", "continue"},
        {"win", INTO_ROUND + "solve; wait 6", "next"},
        {"lose", INTO_ROUND + SPEND_ARROWS, "skip"},
        {"main_menu", TO_MENU, "photo"},
        {"quit", TO_MENU + "back; wait 3", "yes"},
        {"options", TO_MENU + "tap options; wait 3", "credits"},
        {"credits", TO_MENU + "tap options; wait 3; tap credits; wait 3", "back"},
        {"tutorial", TO_MENU + "tap options; wait 3; tap tutorial; wait 4", "continue"},
        {"hats", TO_MENU + "tap hats; wait 3", "equip"},
        {"hat_rule",
         TO_MENU + "tap hats; wait 3; drag 0 0 -200 0 hold; wait 3; release; wait 1; tap lock; wait 3",
         "close"},
        {"skins", TO_MENU + "tap shop; wait 3", "equip"},
        {"upgrades", TO_MENU + "tap shop; wait 3; tap upgrades; wait 3", "buy_armor"},
        {"challenges", TO_MENU + "tap challenges; wait 3", "challenge_1"},
        {"challenge", TO_MENU + "tap challenges; wait 3; tap challenge_1; wait 3", "close"},
        {"challenge_run", TO_MENU + "tap challenges; wait 3; tap challenge_1; wait 3; tap play; wait 3",
         "pause"},
        {"new_skin",
         "" + TO_MENU + "coins 200; tap shop; wait 3; " + SLIDE_STRIP +
             "wait 2; tap unlock; wait 1; back; wait 3",
         "continue"},
        {"sign_in_reward", "tap sign_in; wait 3; tap sign_today; wait 3", "sign_ok"},
        {"ad_card", "tap sign_in; wait 3; tap sign_extra; wait 0.5", "ad_close"},
        {"coins_gained", "wait 1; gold 200; wait 2", "got_close"},
        {"bow_bought",
         "wait 1; gold 200; wait 2; tap got_close; wait 2; tap shop; wait 3; tap buy_bow_2; wait 1.5",
         "got_close"},
        {"continue_offer",
         TO_MENU + "coins 100; tap challenges; wait 3; tap challenge_4; wait 3; tap play; wait 3; " +
             WASTE_SEVEN,
         "pay"},
        {"new_hat",
         TO_MENU + "coins 1000; tap shop; wait 3; tap upgrades; wait 3; tap buy_armor; wait 3; tap "
                   "buy_armor; wait 3; "
                   "tap buy_rainbow; wait 3",
         "equip"},
    };
}

// A way that ends in "; " leaves a last piece holding just a space. It goes to RunDriveLine() like
// any other, so that must accept a blank line.
void Follow(Driver& driver, const std::string& way) {
    std::istringstream lines(way);
    for (std::string line; std::getline(lines, line, ';');) {
        std::istringstream words(line);
        std::string command;
        int coins = 0;
        // The order within the condition matters: for "gold" it stops at the comparison, before
        // the number is read, so the next branch can still read it. "coins" or "gold" without a
        // number goes to RunDriveLine().
        if (words >> command && command == "coins" && words >> coins)
            GameData::Instance().AddCoins(coins);
        else if (command == "gold" && words >> coins)
            Mavo::UserData::Instance().AddCoins(coins);
        else
            RunDriveLine(driver, line);
    }
}

}  // namespace

int WriteScreens(const std::filesystem::path& folder, std::uint64_t seed) {
    const std::vector<Visit> visits = Visits();
    const std::vector<JobResult> results =
        RunJobs(static_cast<int>(visits.size()), [&](int index) -> JobResult {
            const Visit& visit = visits[index];
            Driver driver({.seed = seed});
            Follow(driver, visit.way);
            driver.Screenshot(folder / fmt::format("screen_{}.png", visit.name));
            if (!driver.CanTap(visit.proof))
                return {false,
                        fmt::format("{} did not show {}: {}", visit.name, visit.proof, driver.State())};
            // A key that the text table lacks is shown in brackets.
            for (const std::string& text : driver.Texts()) {
                // "[PLAY]" fails the visit, while "[]" is too short to count as a key.
                if (text.size() > 2 && text.front() == '[' && text.back() == ']')
                    return {false, fmt::format("{} shows the bare key {}", visit.name, text)};
            }
            return {true, visit.name};
        });
    int made = 0;
    for (const JobResult& result : results) {
        if (result.passed)
            ++made;
        else
            fmt::print("FAIL screen {}\n", result.output);
    }
    return made;
}

// Counts the table itself, so a visit added there also enters the gallery's total.
int ScreenCount() {
    return static_cast<int>(Visits().size());
}

}  // namespace varnock
