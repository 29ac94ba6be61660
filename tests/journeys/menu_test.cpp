/*
 * Drives the title screen and its panels by button names, then checks what can be tapped, which
 * texts show and which sounds were started. Tests about stored settings or profiles first act in
 * an earlier run and then launch again on what it left. Two tests end a child process themselves,
 * one by a kill and one with the login day as exit code. Star counts are set directly through the
 * round data, so no test has to play its way to a locked world.
 */
#include "tests/support/menu.h"

#include <csignal>
#include <cstdio>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/calendar.h"
#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/storage/saver.h"
#include "play/loc_round_data_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/audio/audio_controller.h"
#include "services/vibration_controller.h"

namespace varnock {
namespace {

class TitleScreen : public Menu {
protected:
    /// Three stars in each of the forest's first rounds.
    static void WinRounds(int count) {
        for (int round = 0; round < count; ++round)
            LocRoundDataManager::Instance().SetRoundStar(GameMode::FOREST, round, 3);
    }

    // Has to run before the launch, as both callers do, for the game to start with these worlds.
    // The YAML anchor gives all three worlds the same 180 empty rounds, so each is worth 180 * 3 =
    // 540 stars.
    void UseWorldsOf180Rounds() {
        std::filesystem::create_directories(overlay.path / "config");
        std::ofstream file(overlay.path / "config/levels_data.yaml");
        file << "emptyLevel: levels/special/empty\ngiftLevel: levels/special/empty\nChapterInfo_1: &world\n"
             << "  ThemeType: [FOREST_1, FOREST_2, FOREST_3]\n  Rounds:\n";
        for (int round = 0; round < 180; ++round) file << "    - [levels/special/empty]\n";
        file << "ChapterInfo_2: *world\nChapterInfo_3: *world\n";
        Content::AddOverlay(overlay.path);
    }
};

TEST_F(TitleScreen, EveryPanelOpensAloneAndClosesInAnyWindow) {
    Launch();
    // One window of 16:9, a narrower one of 4:3 and a wider one of 21:9.
    for (const Vec2 window : {Vec2(1920, 1080), Vec2(1440, 1080), Vec2(2520, 1080)}) {
        Display::SetSize(window);
        game->Wait(0.1f);
        for (const auto& [open, close] : {std::pair{"play", "worlds_close"},
                                          {"shop", "shop_close"},
                                          {"sign_in", "sign_close"},
                                          {"settings", "settings_close"}}) {
            Go({open});
            // The back key does not close a panel here: `play` stays covered until the panel's own
            // button is pressed. The double tap shows that a second press on that button does no
            // harm to what lies beneath it.
            game->Back();
            game->Wait(0.7f);
            EXPECT_FALSE(game->CanTap("play")) << open;
            DoubleTap(close);
            EXPECT_TRUE(game->CanTap("play")) << close;
        }
    }
    Go({"play", "world_FOREST"});
    DoubleTap("rounds_back");
    EXPECT_TRUE(game->CanTap("world_FOREST"));
    EXPECT_TRUE(Heard("music/menu"));
}

TEST_F(TitleScreen, APanelOpenedWhileTheLastOnesMaskFadesKeepsTheMask) {
    Launch();
    Go({"settings"});
    game->Tap("settings_close");
    // Goes on at the first frame in which `play` can be tapped, when the mask may still be fading,
    // rather than after a fixed wait that would miss that moment.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("play"); }, 1));
    game->PressKey(Key::H);
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("shop_close"));
    EXPECT_TRUE(Scene::Find("mask"));
}

TEST_F(TitleScreen, StarsOpenTheDesertWhoseLockBreaksOnce) {
    UseWorldsOf180Rounds();
    Launch();
    // 50 rounds of three stars make 150, which is short of the 200 for the desert and the 400 for
    // the night.
    WinRounds(50);
    Go({"play"});
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"World 2", "150/540", "150/200", "150/400"}));
    EXPECT_FALSE(game->CanTap("world_DESERT"));
    Go({"worlds_close"});

    // 67 * 3 = 201 stars, just past the desert's 200.
    WinRounds(67);
    game->Wait(0.5f);
    EXPECT_TRUE(Shows("DESERT"));
    Go({"got_play"});
    // The lock breaks a little after the list of worlds has opened, not at once. Opening the list
    // a second time must not break it again, hence the count of one below.
    EXPECT_FALSE(Heard("sound/unlock"));
    game->Wait(2);
    Go({"worlds_close", "play"});
    game->Wait(2);
    EXPECT_EQ(std::ranges::count(sounds, "sound/unlock"), 1);
    EXPECT_FALSE(game->CanTap("world_NIGHT"));

    Go({"world_DESERT"});
    EXPECT_FALSE(game->CanTap("round_2"));
    game->Tap("round_1");
    EXPECT_EQ(WholeGameCtrl::curGameMode, GameMode::DESERT);
}

TEST_F(TitleScreen, AProfileWithTheForestClosedHasItOpenAgainAndPlays) {
    InAnEarlierRun([&] {
        Profile().SelfData().GameOpen = {GameMode::NIGHT};
        Profile().SetUserData();
    });
    Launch();
    // The order counts: the forest is put in front of the world that the profile already had open.
    EXPECT_THAT(Profile().SelfData().GameOpen, testing::ElementsAre(GameMode::FOREST, GameMode::NIGHT));
    EXPECT_EQ(std::ranges::count_if(
                  log.warnings,
                  [](const std::string& line) { return line.find("forest closed") != std::string::npos; }),
              1);

    TapIntoRound(1);
    game->WaitForLevel();
    ASSERT_TRUE(game->Solve());
    EXPECT_TRUE(WaitForScreen("WinState"));
}

TEST_F(TitleScreen, TheRoundListOpensAtTheNewestRoundAndScrollsToBothEnds) {
    UseWorldsOf180Rounds();
    Launch();
    WinRounds(60);
    Go({"play", "world_FOREST"});
    // With 60 rounds won, the 61st is the newest one open. The 62nd is still locked, and the first
    // is open but scrolled out of reach.
    EXPECT_TRUE(game->CanTap("round_61"));
    EXPECT_FALSE(game->CanTap("round_62"));
    EXPECT_FALSE(game->CanTap("round_1"));

    // A direction of 1 drags upwards and brings later rounds into view, -1 goes back towards the
    // first. The wait lets the list come to rest before anything is tapped.
    const auto scroll = [&](float direction) {
        for (int swipe = 0; swipe < 8; ++swipe) game->Drag({0, -300 * direction}, {0, 300 * direction});
        game->Wait(3);
    };
    scroll(-1);
    EXPECT_TRUE(game->CanTap("round_1"));
    WinRounds(179);
    game->Wait(0.5f);
    // 179 * 3 = 537 stars pass both 200 and 400, so two announcements have to be closed before the
    // list can be dragged.
    Go({"got_close", "got_close"});
    scroll(1);
    game->Tap("round_180");
    // `curRound` counts from zero while the button names count from one.
    EXPECT_EQ(WholeGameCtrl::curRound, 179);
}

TEST_F(TitleScreen, SwitchesLastAndMusicStartsWhenItIsSwitchedOn) {
    // A switch's button is named after its present state, so tapping `music_on` turns the music
    // off.
    InAnEarlierRun([&] { Go({"settings", "music_on", "sound_on", "vibration_on"}); });
    Launch();
    EXPECT_EQ(Mavo::AudioController::GetSoundVolume(), 0);
    EXPECT_FALSE(Mavo::VibrationController::IsVibrate());
    Go({"settings"});
    EXPECT_FALSE(Heard("music/menu"));
    // The music goes on, off and on again, yet its tune may be started only once.
    Go({"music_off", "sound_off", "vibration_off", "music_on", "music_off"});
    EXPECT_EQ(std::ranges::count(sounds, "music/menu"), 1);
    EXPECT_EQ(Mavo::AudioController::GetSoundVolume(), 1);
    EXPECT_TRUE(Mavo::VibrationController::IsVibrate());
}

TEST_F(TitleScreen, MusicSwitchedOnFadesInOverTwoSeconds) {
    InAnEarlierRun([&] { Go({"settings", "music_on"}); });
    Launch();
    Go({"settings"});
    Ref<const AudioSource> tune;
    Entity ear;
    // Connected before the tap, because the source announces itself while the tap is being
    // handled.
    AudioSource::started.Connect(ear, [&](const AudioSource& source) {
        if (source.clip.Path() == "music/menu") tune = source;
    });
    game->Tap("music_off");
    ASSERT_TRUE(tune);
    // A linear fade from nothing is at a quarter of the way after half a second.
    game->Wait(0.5f);
    // 0.5 s of a 2 s fade gives 0.25; the tolerance covers the frames that the tap itself takes.
    EXPECT_NEAR(tune->volume, 0.25f, 0.03f);
    // 0.5 + 1.6 = 2.1 s, just past the end of the fade.
    game->Wait(1.6f);
    EXPECT_FLOAT_EQ(tune->volume, 1);
}

TEST_F(TitleScreen, MusicSwitchedOffJustBeforeTheWindowHidesOutlivesAKillWhileHidden) {
    ASSERT_EXIT(
        {
            Launch();
            Go({"settings"});
            game->Tap("music_on");
            RunDriveLine(*game, "hide");
            const double shownUntil = Time::Now();
            game->Wait(1);
            if (Time::Now() != shownUntil) {
                std::fputs("the game went on while hidden\n", stderr);
                std::_Exit(1);
            }
            // Killed while still hidden, with nothing saved on the way out.
            platform::Device::Files().Wait();
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    Launch();
    EXPECT_EQ(Mavo::AudioController::GetMusicVolume(), 0);
}

TEST_F(TitleScreen, OnlineGamesPagesSignInFirstAndSayWhenThatFails) {
    Launch();
    platform::Device::Config().Set("online_games", "false");
    Go({"best_scores"});
    EXPECT_TRUE(Shows("Sorry~ Login to GooglePlay failed."));
    Go({"tip_ok", "settings", "achievements"});
    EXPECT_TRUE(Shows("Sorry~ Login to Google Play failed."));
    Go({"tip_ok"});

    platform::Device::Config().Set("online_games", "true");
    for (const char* page : {"achievements", "leaderboards", "rate"}) {
        Go({page});
        // The page lies over the settings panel and covers its close button. Back takes away only
        // the page, so after three pages the settings can still be closed.
        EXPECT_FALSE(game->CanTap("settings_close")) << page;
        game->Back();
        game->Wait(0.5f);
    }
    Go({"settings_close"});
}

struct LaterRun {
    std::chrono::minutes sinceFirstRun;
    int loginDay;

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in
    // failure messages.
    friend void PrintTo(const LaterRun& run, std::ostream* out) {
        *out << run.sinceFirstRun.count() << " minutes";
    }
};

class LoginDay : public Menu, public testing::WithParamInterface<LaterRun> {};

TEST_P(LoginDay, CountsStartedDaysSinceTheFirstRun) {
    const DateTime firstRun = std::chrono::local_days(std::chrono::year(2030) / 1 / 2);
    // The child's exit code is the login day itself, so one assertion both ends the first run and
    // checks that it counted as day one.
    ASSERT_EXIT(
        {
            Calendar::SetVirtual(firstRun);
            Game(data.path).RunFrame(0.02f);
            std::_Exit(WholeGameCtrl::totalLoginDay);
        },
        testing::ExitedWithCode(1), "");
    Calendar::SetVirtual(firstRun + GetParam().sinceFirstRun);
    Game(data.path).RunFrame(0.02f);
    EXPECT_EQ(WholeGameCtrl::totalLoginDay, GetParam().loginDay);
}

using namespace std::chrono_literals;
// The day is the number of whole days passed, rounded down, plus one: 252 h are 10.5 days and give
// 11, and a clock set back by an hour gives -1 + 1 = 0. The test names use the day because it
// differs in each case, as GoogleTest requires of names.
INSTANTIATE_TEST_SUITE_P(Runs, LoginDay,
                         testing::Values(LaterRun{23h + 59min, 1}, LaterRun{24h, 2}, LaterRun{252h, 11},
                                         LaterRun{-1h, 0}),
                         [](const auto& run) { return fmt::format("Day{}", run.param.loginDay); });

}  // namespace
}  // namespace varnock
