/*
 * Hands the component types to Registry and connects two platform signals to the popups that
 * answer them. A static flag lets this happen once per run, so a second call adds no second
 * listener to either signal.
 */
#include "services/online_components.h"

#include "engine/templates/registry.h"
#include "services/ads/ad_displayer.h"
#include "services/ads/ad_placeholders.h"
#include "services/leaderboard/ranking_panel.h"
#include "services/net/download_item.h"
#include "services/popups/dialog_tips.h"
#include "services/popups/online_games_panel.h"
#include "services/popups/rate_panel.h"
#include "services/popups/reward_ui_controller.h"
#include "services/popups/scratch_drawable.h"
#include "services/promotion/gif_image.h"
#include "services/promotion/gif_play.h"
#include "services/promotion/own_ad_show.h"
#include "services/sharing/share_notice.h"

namespace varnock::Mavo {

void RegisterOnlineComponents() {
    static bool registered = false;
    // The exchange sets the flag and yields its old value, false on the first call only.
    if (std::exchange(registered, true)) return;

    Registry::Add<AdDisplayer, AdLoadingTag, AdCard, AdBanner, DownloadDemo>();
    Registry::Add<OwnAdShow, ItemForOwnAd, OtherGifTarget, GIFPlay, GifImage>();
    Registry::Add<RankingPanel, ItemforRank, OnlineGamesPanel, OnlineGamesRow, ShareNotice>();
    Registry::Add<DialogTips, RatePanel, StarCtrl, RewardUIController, ScratchDrawable>();

    platform::ShareSheet::shared.Connect(ShareNotice::Show);
    // The panel is looked up at each request, so none has to exist when this is connected.
    platform::OnlineGames::showRequested.Connect([](platform::OnlineGames::Page page, const std::string& id) {
        OnlineGamesPanel::Instance().Show(page, id);
    });
}

}  // namespace varnock::Mavo
