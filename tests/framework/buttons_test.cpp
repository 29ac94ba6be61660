/*
 * Puts one button at a time on a screen, presses and releases at chosen points, and counts how
 * often its handler ran and how often the click sounded. PushButton builds the screen, installs
 * the counting handler and zeroes both counts, so a test starts from nothing. The tests cover the
 * moment of firing, the saved switches, swipes, the selected tab and the countdown to a reward.
 */
#include "engine/audio/audio_source.h"
#include "framework/buttons/picture_buttons.h"
#include "framework/buttons/zo_button_coins_for_ads.h"
#include "progress/record/game_data.h"
#include "tests/support/state_stage.h"

namespace varnock {
namespace {

// Must match the position that PushButton writes into its template.
const Vec2 ON_BUTTON{200, -100};
const Vec2 ELSEWHERE{-300, 300};

class SpriteButtons : public StateStage {
protected:
    SpriteButtons() {
        AudioSource::started.Connect(
            States(), [this](const AudioSource& source) { clicks += source.clip.Path() == "sound/click"; });
    }

    Ref<ZoGameState> PushButton(const std::string& kind) {
        const Ref<ZoGameState> screen =
            PushScreen("  - {use: ui/sprite/" + kind + ", name: it, position: [200, -100]}");
        screen->SetHandler("it", [this] { ++fired; });
        // Reset after the push, so that sounds made while the screen opens don't count.
        fired = clicks = 0;
        return screen;
    }

    int fired = 0;
    int clicks = 0;
};

TEST_F(SpriteButtons, EachKindFiresAtItsMomentAndMayPopItsScreen) {
    const struct {
        const char* kind;
        bool onPress, clicks;
    } kinds[] = {
        {"icon_button", false, true},      {"text_button", false, true},
        {"container_button", false, true}, {"challenge_button", false, true},
        {"bare_icon_button", false, true}, {"vibration_button", false, true},
        {"fade_button", false, false},     {"flat_button", true, true},
        {"tab_button", true, false},       {"video_reward_button", false, true},
        {"sound_button", false, true},
    };
    for (const auto& row : kinds) {
        SCOPED_TRACE(row.kind);
        const Ref<ZoGameState> screen = PushButton(row.kind);
        Run(0.6f);
        // A press that begins elsewhere must not fire the button it ends on, whatever its kind.
        Press(ELSEWHERE);
        Release(ON_BUTTON);
        EXPECT_EQ(fired, 0);
        Press(ON_BUTTON);
        Release(ELSEWHERE);
        // Only the kinds that fire on the press have fired by now; the others are cancelled by
        // letting go elsewhere.
        EXPECT_EQ(fired, row.onPress);

        clicks = 0;
        // The handler now destroys the screen with the button in it, while the button is still
        // handling the input.
        screen->SetHandler("it", [] { States().PopState(); });
        Press(ON_BUTTON);
        EXPECT_EQ(!screen, row.onPress);
        // For the kinds that fire on the press, this release arrives when their button is already
        // gone.
        Release(ON_BUTTON);
        EXPECT_FALSE(screen);
        EXPECT_EQ(clicks, row.clicks);
    }
}

TEST_F(SpriteButtons, TheSwitchesChangeTheSavedSettingAndTheNextScreenShowsIt) {
    PushButton("vibration_button");
    const bool vibrated = GameData::Instance().IsVibrationOn();
    Tap(ON_BUTTON);
    EXPECT_NE(GameData::Instance().IsVibrationOn(), vibrated);

    PushButton("sound_button");
    Tap(ON_BUTTON);
    EXPECT_FALSE(GameData::Instance().IsSoundOn());
    EXPECT_FALSE(On<SpriteRenderer>("icon_on")->IsEnabled());
    PushButton("sound_button");
    EXPECT_TRUE(On<SpriteRenderer>("icon_off")->IsEnabled());
    // The click follows the setting as it was before the tap. This tap turns the sound on and is
    // silent; the next one turns it off and is heard.
    Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    Tap(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpriteButtons, ASidewaysSwipeAcrossAChallengeIsNoPress) {
    PushButton("challenge_button");
    // Both paths end on the button, so the way between decides: 32 sideways cancels the press,
    // while 28 doesn't, even with 300 upwards. The count isn't reset between turns, so the
    // cancelled one has to come first.
    for (const Vec2 detour : {Vec2(32, 0), Vec2(28, 300)}) {
        Press(ON_BUTTON);
        MoveTo(ON_BUTTON + detour);
        Release(ON_BUTTON);
        EXPECT_EQ(fired, detour.x < 30);
    }
}

TEST_F(SpriteButtons, TheSelectedTabIsSilent) {
    PushButton("tab_button");
    On<ZoRadioButton>("it")->Select(true);
    Tap(ON_BUTTON);
    EXPECT_EQ(fired, 0);
}

TEST_F(SpriteButtons, TheVideoRewardCountsDownAndThenFiresOnce) {
    using namespace std::chrono_literals;
    Calendar::SetVirtual(Calendar::Now());
    GameData::Instance().OnGiveCoinsForAds();
    PushButton("video_reward_button");
    // Leaves 65.5 seconds to wait, which the timer shows rounded down as 0:01:05.
    Calendar::Advance(GameData::Instance().GetNextCoinsForAdsTimeDelta() - 65500ms);
    Tap(ON_BUTTON);
    EXPECT_EQ(On<Text>("timer")->text, "0:01:05");
    EXPECT_EQ(fired, 0);

    // 66 seconds are more than the 65.5 left, so the reward is due.
    Calendar::Advance(66s);
    Run(0.6f);
    Tap(ON_BUTTON);
    // The handler only counts and gives no coins, so it is the button that must refuse the second
    // tap.
    Tap(ON_BUTTON);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace varnock
