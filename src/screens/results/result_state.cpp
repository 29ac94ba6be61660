/*
 * Moves the shared result panel in and out and guards the exits. An exit first takes BeginLeaving,
 * which only the first caller gets, then changes scene or slides the panel away. What follows a
 * slide goes through WhenOnTop, which keeps the action in dueOnTop_ while another state covers
 * this one; UpdateLogic tries it again.
 */
#include "screens/results/result_state.h"

#include "framework/constants.h"
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "screens/shell/game_manager.h"
#include "services/ads/ad_displayer.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr float SLIDE_OUT_TIME = 0.4f;

}  // namespace

void ResultState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("container", container);
    settings.Require("btnBackMain", btnBackMain);
    settings.Require("btnRestart", btnRestart);
}

void ResultState::UpdateLogic(float dt) {
    ZoGameState::UpdateLogic(dt);
    // The field is emptied before the call, since WhenOnTop stores the action there again if the
    // screen is still covered.
    if (dueOnTop_) WhenOnTop(std::exchange(dueOnTop_, nullptr));
}

Tween& ResultState::SlideIn(float duration) {
    // Placed one scroll distance away, along x on a ground level and along y otherwise; the tween
    // then brings it to the origin.
    container->SetLocalPosition(PlayState::g_instance->isGroundLevel
                                    ? Vec2(Constants::HOR_SCROLL_TRANSITION_VALUE, 0)
                                    : Vec2(0, -Constants::VERT_SCROLL_TRANSITION_VALUE));
    return Tween::LocalMove(*container, Vec2(), duration).SetEase(Ease::OutQuart);
}

void ResultState::Announce(const AudioClip& jingle) {
    Mavo::AudioController::Play(jingle);
    if (const Ref<Mavo::AdDisplayer> ads = Mavo::AdDisplayer::Instance()) ads->ShowWeightInterstitialAd(true);
}

void ResultState::WireSharedButtons() {
    btnRestart->onClick.AddListener(*this, [this] { OnRestartTouch(); });
    btnBackMain->onClick.AddListener(*this, [this] { BackMain(); });
}

bool ResultState::BeginLeaving() {
    // Sets the flag and reads its old value in one step: the first call gets true, later ones
    // false.
    if (std::exchange(leaving_, true)) return false;
    RunHideGuiTweens();
    return true;
}

void ResultState::BackMain() {
    if (BeginLeaving()) GameManager::Instance().BackMain();
}

void ResultState::OnRestartTouch() {
    if (!BeginLeaving()) return;
    // The field is reset while the panel still slides; RunGame comes only after the slide.
    PlayState::g_instance->ResetAndScrollToFirstLevel(false);
    SlideOutIntoPlay();
}

void ResultState::SlideOut(float side, std::function<void()> then) {
    // It may still be sliding in.
    Tween::KillAll(*container);
    Tween::LocalMoveX(*container, side * Constants::HOR_SCROLL_TRANSITION_VALUE, SLIDE_OUT_TIME)
        .OnComplete(*this, [this, then = std::move(then)] { WhenOnTop(then); });
}

void ResultState::SlideOutIntoPlay() {
    SlideOut(1, [this] {
        PlayState::g_instance->RunGame(Constants::OUT_OF_BOUNDS_POS);
        PlayState::g_instance->AddMainMenuAnim(Object());
        // Pops the top state, which is this one only because SlideOut runs the callback through
        // WhenOnTop.
        ZoStateManager::g_instance->PopState();
    });
}

void ResultState::WhenOnTop(std::function<void()> action) {
    if (IsTopState()) {
        action();
    } else {
        // There is room for one action; a later one replaces it.
        dueOnTop_ = std::move(action);
    }
}

}  // namespace varnock
