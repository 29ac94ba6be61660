#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "platform/ads/ad_types.h"

namespace varnock::Mavo {

/// A screen's offer of a reward for a video: one video at a time, and one outcome for each.
class RewardedVideo {
public:
    static bool IsReady();

    /// Answers false, and is free for another try, when no video starts. `onReward` runs if the video is
    /// watched to its end. `owner` must be what holds this offer.
    bool Show(const Entity& owner, AdPlacement placement, std::function<void()> onReward);
    bool IsPlaying() const { return isPlaying_; }

private:
    void End();

    bool isPlaying_ = false;
};

}  // namespace varnock::Mavo
