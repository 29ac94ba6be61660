#pragma once

#include "screens/messages/message_resolver.h"
#include "screens/results/skip_offer.h"

namespace varnock {

/// Offers to skip a round: on the lose screen the lost one, on the win screen the next.
class LineRewardedAds : public LineMessageBase, public SkipOffer {
public:
    void Declare(Settings& settings) override;
    void Init() override;

private:
    void SkipRound() override;
};

}  // namespace varnock
