/*
 * Handles both payments for skipping a round and calls SkipRound once one has gone through. Coins
 * are settled on the spot, while a video reports later through AdDisplayer's two static events,
 * which SkipForVideo subscribes to before it starts the ad.
 */
#include "screens/results/skip_offer.h"

#include "engine/widgets/canvas.h"
#include "services/ads/ad_displayer.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr float DISABLED_ALPHA = 0.45f;

// Completion and skipping exclude each other, so whichever comes first drops both subscriptions.
void ForgetVideo() {
    Mavo::AdDisplayer::CompleteRewardedAdToEarnReward.Unsubscribe();
    Mavo::AdDisplayer::SkipRewardedAd.Unsubscribe();
}

}  // namespace

void SkipOffer::DeclareOffer(Settings& settings) {
    settings.Require("adsButton", adsButton);
    settings.Require("btnUseCoin", btnUseCoin);
    settings.Require("btnClose", btnClose);
    settings.Require("txtNeedCoin", txtNeedCoin);
    settings.Require("txtHadCoin", txtHadCoin);
    settings.Add("animator", animator);
}

void SkipOffer::ShowAmounts() {
    txtNeedCoin->text = fmt::format("×{}", useCoinSkip);
    txtHadCoin->text = fmt::format("×{}", Mavo::UserData::Instance().SelfData().CoinCount);
}

void SkipOffer::SkipForVideo(const Entity& self) {
    const Ref<Mavo::AdDisplayer> ads = Mavo::AdDisplayer::Instance();
    // Without a displayer or a ready ad nothing changes, and the button stays usable.
    if (!ads || !ads->CanShowWeightRewardAD()) return;
    Mavo::AdDisplayer::CompleteRewardedAdToEarnReward.Subscribe(self, [this] {
        ForgetVideo();
        SkipRound();
    });
    Mavo::AdDisplayer::SkipRewardedAd.Subscribe(self, [this] {
        ForgetVideo();
        // A video broken off earns nothing and turns the video button off; the dimming needs a
        // CanvasGroup on it.
        adsButton->interactable = false;
        if (const auto look = adsButton->Object().GetComponent<CanvasGroup>()) look->alpha = DISABLED_ALPHA;
    });
    ads->ShowWeightRewardAD();
}

void SkipOffer::SkipForCoins() {
    Mavo::UserData& profile = Mavo::UserData::Instance();
    // Exactly 1000 coins are enough. They are taken before the round is skipped.
    if (profile.SelfData().CoinCount >= useCoinSkip) {
        profile.ReduiceCoins(useCoinSkip);
        SkipRound();
    } else if (animator) {
        animator->SetTrigger("Out");
    }
}

}  // namespace varnock
