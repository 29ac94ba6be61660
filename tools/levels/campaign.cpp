/*
 * Drives the game through its own buttons from the title screen, winning round after round and
 * checking stars and locks on the way. Open and PlayThrough both go through Enter to reach a
 * world's first round and then repeat PlayRound, which stops at the win screen; the caller picks
 * the button that leaves it. What goes wrong is thrown as a runtime_error.
 */
#include "tools/levels/campaign.h"

#include "engine/core/names.h"
#include "play/bonuses/reward_balloon.h"
#include "play/loc_round_data_manager.h"
#include "play/state/play_state.h"
#include "screens/shell/game_manager.h"
#include "services/profile/user_data.h"
#include "tools/levels/ballistics.h"

namespace varnock {
namespace {

constexpr int FULL_STARS = 3;
// Limits both the swipes through the round list and the wait for the win screen.
constexpr float PATIENCE = 10;
constexpr float SLIDE_TIME = 0.5f;
constexpr float BALLOON_SHOT_PAUSE = 0.8f;
/// How far a balloon rises while an arrow flies.
constexpr Vec2 BALLOON_LEAD{0, 80};

}  // namespace

void Campaign::Open(GameMode world) {
    const auto isOpen = [world] { return Mavo::UserData::Instance().isGameOpen(world); };
    if (isOpen()) return;
    Enter(GameMode::FOREST);
    while (!isOpen()) {
        PlayRound();
        const int stars = LocRoundDataManager::Instance().GetWholeGameModeGotStars();
        // Tested both ways after each round: at a price of 30 stars the world must still be locked
        // at 27 and open at 30.
        if (isOpen() != (stars >= GameManager::GameLockCfg.at(world))) {
            throw std::runtime_error(fmt::format("wrongly locked or open at {} stars", stars));
        }
        driver_.TapWhenAble(isOpen() ? "menu" : "next");
    }
}

void Campaign::PlayThrough(GameMode world, int roundCount) {
    Enter(world);
    // The member itself is the counter, so after a throw it still tells how many rounds were won.
    for (roundsWon = 0; roundsWon < roundCount; ++roundsWon) {
        PlayRound();
        const int stars = LocRoundDataManager::Instance().GetRoundStar(world, roundsWon);
        if (stars < FULL_STARS)
            throw std::runtime_error(fmt::format("round {} gave {} stars", roundsWon + 1, stars));
        driver_.TapWhenAble(roundsWon + 1 < roundCount ? "next" : "menu");
    }
}

void Campaign::Enter(GameMode world) {
    driver_.TapWhenAble("play");
    driver_.TapWhenAble(fmt::format("world_{}", EnumName(world)));
    // The list opens at the newest round.
    driver_.Wait(SLIDE_TIME);
    for (int swipe = 0; swipe < PATIENCE && !driver_.CanTap("round_1"); ++swipe) {
        driver_.Drag({0, 200}, {0, -300});
        driver_.Wait(1);
    }
    driver_.TapWhenAble("round_1");
}

void Campaign::PlayRound() {
    driver_.WaitForLevel();
    const Ref<PlayState> play = PlayState::GetInstance();
    if (play->CurLevelType() == LevelType::RewardBalloon) {
        PopBalloons(*play);
        driver_.TapWhenAble("next");
    }
    do {
        // In a do-while, `continue` goes on to the condition, so the throw is reached only when
        // the level was not won.
        if (driver_.Solve()) continue;
        throw std::runtime_error(
            fmt::format("round {}: {} was not won", play->curRound + 1, play->CurrentLevel().Path()));
    } while (!play->isCurLastLevelInRound());
    driver_.WaitUntil([&] { return !play->IsTopState(); }, PATIENCE);
    // On a tie the earlier round stays the best one.
    if (play->score > bestScore) {
        bestScore = play->score;
        bestScoreRound = play->curRound + 1;
    }
}

void Campaign::PopBalloons(const PlayState& play) {
    while (play.IsLevelOpen()) {
        const auto balloon = play.layerHangmans->GetComponentInChildren<RewardBalloonCtrl>();
        // StraightDragAt adds the camera offset again, so it is taken off here.
        const Vec2 place = balloon->Object().LocalPosition() - play.cameraOffset;
        driver_.Shoot({{.drag = StraightDragAt(place + BALLOON_LEAD)}});
        // Gives the arrow time to fly before the next balloon is looked up.
        driver_.Wait(BALLOON_SHOT_PAUSE);
    }
}

}  // namespace varnock
