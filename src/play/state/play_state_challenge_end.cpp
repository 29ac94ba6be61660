// How a challenge run ends, or goes on for a price.

#include <array>

#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/states/zo_state_manager.h"
#include "framework/utils.h"
#include "play/bonuses/coin_effects.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/challenges/challenge_transitions.h"
#include "screens/challenges/continue_states.h"
#include "screens/states.h"
#include "services/analytics/statistics_manager.h"

namespace varnock {
namespace {

using Mavo::StatisticsManager;

constexpr float RUN_END_WAIT = 2.5f;
constexpr float COMPLETED_VOLUME = 0.2f;
constexpr float FAILED_VOLUME = 0.15f;
constexpr float BANNER_Z = -0.9f;
constexpr int FIRST_COMPLETION_COINS = 20;
constexpr float PRIZE_Y = 170;

constexpr int PAPER_COUNT = 50;
constexpr std::array<std::uint32_t, 5> PAPER_COLORS{0xFAE449, 0xF75F6F, 0x00B7F7, 0x0AE572, 0xAF9BF5};
constexpr Rect PAPER_STARTS{{-500, -100}, {500, 800}};
constexpr float PAPER_Z = -0.6f;
constexpr Rect PAPER_SHAPES{{0.4f, 0.4f}, {0.85f, 0.85f}};
constexpr float PAPER_SCALE = 0.8f;
constexpr float PAPER_MIN_TIME = 1.4f, PAPER_MAX_TIME = 2.5f;
constexpr float PAPER_MIN_FALL = 200, PAPER_MAX_FALL = 600;
constexpr float PAPER_TURN = 700;
constexpr float PAPER_FADE = 0.5f;

void Flutter(GameObject& paper) {
    const float time = Random::Range(PAPER_MIN_TIME, PAPER_MAX_TIME);
    const float fall = Random::Range(PAPER_MIN_FALL, PAPER_MAX_FALL);
    paper.SetLocalScale(Utils::RandomIn(PAPER_SHAPES) * PAPER_SCALE);
    Tween::LocalMoveY(paper, paper.LocalPosition().y - fall, time).SetEase(Ease::Linear);
    Tween::RotateBy(paper, Random::Range(-PAPER_TURN, PAPER_TURN), time).SetEase(Ease::Linear);

    SpriteRenderer& look = *paper.GetComponent<SpriteRenderer>();
    look.color = Utils::ToRgbColor(Utils::AnyOf(PAPER_COLORS));
    // Set after the colour, whose assignment would overwrite the alpha.
    look.color.a = 0;
    Tween::Fade(look, 1, PAPER_FADE);
    // The shortest flight of 1.4 fades in until 0.5 and out from 0.9, so the two fades don't
    // overlap. That holds as long as PAPER_MIN_TIME is at least twice PAPER_FADE.
    Tween::Fade(look, 0, PAPER_FADE).SetDelay(time - PAPER_FADE);
}

}  // namespace

void PlayState::CompleteChallenge() {
    challenge_->Complete();
    // A pending timer means that the run is already ending, so neither effects nor prizes are
    // given a second time.
    if (loseOrWinTimer_) return;
    // Must run before the completion is recorded, because the effect checks that record to decide
    // whether the first-time coins are due.
    ShowChallengeCompletedEffect();
    GameData::Instance().CompleteChallenge(challenge_->GetNumber());
    EndRunAfterWait([this] { GoChallengesState(true); });
}

void PlayState::ShowChallengeCompletedEffect() {
    ZoSoundManager::GetInstance().PlaySound(Sounds::CHALLENGE_COMPLETED, COMPLETED_VOLUME);
    for (int piece = 0; piece < PAPER_COUNT; ++piece)
        Flutter(Spawn("win_paper", cameraOffset + Vec3(Utils::RandomIn(PAPER_STARTS), PAPER_Z)));
    ShowOverField("challenge_completed", 0);

    if (GameData::Instance().IsChallengeCompleted(challenge_->GetNumber())) return;
    // The coins are credited before the banner is made, so they don't depend on its resource
    // loading.
    GameData::Instance().AddCoins(FIRST_COMPLETION_COINS);
    if (const Ref<GameObject> prize = ShowOverField("coins_effect", PRIZE_Y))
        prize->GetComponent<CoinsEffect>()->SetText(FIRST_COMPLETION_COINS);
}

void PlayState::FailChallenge(ChallengeAction cause) {
    challenge_->Fail();
    if (loseOrWinTimer_) return;
    StatisticsManager::Instance().Report(Constants::EVENT_FAIL_CHALLENGE, challenge_->GetNumber());
    ZoSoundManager::GetInstance().PlaySound(Sounds::CHALLENGE_FAILED, FAILED_VOLUME);
    ShowOverField("challenge_failed", 0);

    // Settled now and passed on to the timer. Asked again after the increment below, the same
    // question would be about the price of the continue after this one.
    const bool canPay = GameData::Instance().GetCoins() >= ContinueForStarsState::Price(resForStarsCount + 1);
    if (canPay) ++resForStarsCount;
    EndRunAfterWait([this, cause, canPay] { OnChallengeFailedTimerTick(cause, canPay); });
}

Ref<GameObject> PlayState::ShowOverField(const std::string& name, float y) {
    const Ref<GameObject> object = CreateResource(name, container);
    if (object) object->SetLocalPosition(Vec3(0, y, BANNER_Z));
    return object;
}

// Shared by both endings. Scrolling is cancelled so that no new level arrives during the wait, and
// the new state makes ReportChallengeAction ignore whatever still happens on the field.
void PlayState::EndRunAfterWait(std::function<void()> end) {
    CancelScrollingToNextLevel();
    gameplayState = GamePlayState::WAIT_LOSE_OR_WIN;
    loseOrWinTimer_ = AddTimer(std::move(end), RUN_END_WAIT);
}

void PlayState::OnChallengeFailedTimerTick(ChallengeAction cause, bool canPay) {
    const bool ranOut = cause == ChallengeAction::outOfArrows || cause == ChallengeAction::timeIsOver;
    // Only a lack of arrows or time can be made good by a refill; a rule broken in any other way
    // ends the run.
    if (!Constants::IS_CONTINUE_FOR_STARS || !ranOut || !canPay) return GoChallengesState(false);

    ResetLoseTimer();
    // Keeps the bow idle while the offer is open; ContinueRun allows input again.
    SetInputState(InputState::CANT_INPUT);
    const auto offer =
        ZoStateManager::g_instance->PushState(States::CONTINUE_FOR_STARS_STATE).As<ContinueOfferState>();
    // Without an offer to show, the run ends like any other failure.
    if (!offer) return GoChallengesState(false);
    offer->SetCallBack([this, cause] { ContinueRun(cause); },
                       [this] {
                           StatisticsManager::Instance().Report(Constants::EVENT_CANCEL_RESURRECT);
                           GoChallengesState(false);
                       });
}

// The offer has counted the continue already.
void PlayState::ContinueRun(ChallengeAction cause) {
    // A rule still marked as failed would have all its further reports dropped.
    challenge_->Unfail();
    if (cause == ChallengeAction::timeIsOver) {
        LimitTime(fullTimeLimit_);
    } else {
        // Only the two causes let through by the offer get here, so this one is outOfArrows. Both
        // limits are restored in full.
        LimitArrows(maxArrowLimit);
    }
    gameplayState = GamePlayState::NORMAL;
    SetInputState(InputState::WAIT_INPUT);
    // The last bottle may have broken while the run stood failed.
    CheckWin();
}

void PlayState::GoChallengesState(bool complete) {
    ResetLoseTimer();
    // Both outcomes are recorded here, but only a failure is also sent to the statistics.
    GameData::Instance().OnEndChallengeGame(complete);
    if (!complete) StatisticsManager::Instance().GAFailChallengeRound(challenge_->GetNumber());
    ZoStateManager::g_instance->PushState<PlayToChallengeTransitionState>()->SetData(
        challenge_->GetNumber(), complete, challengeForAds_);
}

}  // namespace varnock
