/*
 * Ties a video shown by AdDisplayer to one caller's reward. Show starts the video and subscribes
 * to its outcomes, and whichever comes first calls End, which frees the offer and drops both
 * handlers.
 */
#include "services/ads/rewarded_video.h"

#include "services/ads/ad_displayer.h"

namespace varnock::Mavo {

bool RewardedVideo::IsReady() {
    const Ref<AdDisplayer> ads = AdDisplayer::Instance();
    return ads && ads->CanShowWeightRewardAD();
}

bool RewardedVideo::Show(const Entity& owner, AdPlacement placement, std::function<void()> onReward) {
    if (isPlaying_ || !IsReady() || !AdDisplayer::Instance()->ShowWeightRewardAD(placement)) return false;
    isPlaying_ = true;
    AdDisplayer::CompleteRewardedAdToEarnReward.Subscribe(owner, [this, onReward = std::move(onReward)] {
        // Ends first, so that onReward can offer the next video. Raise has already taken the
        // handler out of the event, so unsubscribing does not destroy the function that is
        // running.
        End();
        onReward();
    });
    AdDisplayer::SkipRewardedAd.Subscribe(owner, [this] { End(); });
    return true;
}

void RewardedVideo::End() {
    isPlaying_ = false;
    AdDisplayer::CompleteRewardedAdToEarnReward.Unsubscribe();
    AdDisplayer::SkipRewardedAd.Unsubscribe();
}

}  // namespace varnock::Mavo
