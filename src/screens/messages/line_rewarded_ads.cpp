#include "screens/messages/line_rewarded_ads.h"

#include "play/state/play_state.h"
#include "screens/results/lose_state.h"
#include "screens/results/win_state.h"

namespace varnock {

void LineRewardedAds::Declare(Settings& settings) {
    LineMessageBase::Declare(settings);
    DeclareOffer(settings);
}

void LineRewardedAds::Init() {
    ShowAmounts();
    adsButton->onClick.AddListener(*this, [this] { SkipForVideo(*this); });
    btnUseCoin->onClick.AddListener(*this, [this] { SkipForCoins(); });
    // Nothing follows a world's last round, so there is nothing to pay for.
    if (!LoseState::g_instance && PlayState::g_instance->isLastRound) Object().SetActive(false);
}

void LineRewardedAds::SkipRound() {
    if (LoseState::g_instance) {
        LoseState::g_instance->SKip();
    } else if (const Ref<WinState> win = Object().GetComponentInParent<WinState>()) {
        win->OnNextTouch();
        // It runs once the win screen has gone.
        PlayState::g_instance->AddTimer([] { PlayState::g_instance->SKip(); }, 0);
    }
}

}  // namespace varnock
