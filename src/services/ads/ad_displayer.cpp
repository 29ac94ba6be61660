/*
 * Prepares the ad kit, then applies the loaded configuration to the shared flags, the ad-unit
 * lists and the banner choice. Awake decides whether this object becomes the instance; Start calls
 * Init, whose load calls back into ApplyConfig. That draws a banner network by weight, and a
 * repeating routine asks the kit for the banner until it agrees. Flags and unit lists are static
 * and outlive the object, while the banner wait and the permission to show belong to it. A small
 * tag component polls the instance for a ready video.
 */
#include "services/ads/ad_displayer.h"

#include "engine/core/time.h"
#include "engine/templates/settings.h"
#include "framework/pref_keys.h"
#include "platform/ads/ad_kit.h"
#include "platform/net/http.h"
#include "platform/phone/analytics.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/ads/ad_poly_cfg.h"
#include "services/storage/local_data.h"
#include "services/tasks/defer.h"

namespace varnock::Mavo {
namespace {

using platform::AdKit;

constexpr float REINIT_DELAY = 2;
constexpr float FIRST_BANNER_DELAY = 3;
constexpr float BANNER_RETRY_PERIOD = 2;
constexpr float FIRST_TAG_CHECK_DELAY = 0.1f;
constexpr float TAG_CHECK_PERIOD = 1;

int FrequencyToday(const AdInterConfig& section) {
    return Extensions_Array::GetFrequency(section.frequency, WholeGameCtrl::totalLoginDay);
}

}  // namespace

void AdDisplayer::Declare(Settings& settings) {
    settings.Add("bannerAdPosition", bannerAdPosition);
    settings.Add("isShowBannerOnAppStartUp", isShowBannerOnAppStartUp);
    settings.Add("isCloseBanner", isCloseBanner);
    settings.Add("showInterstitialDelay", showInterstitialDelay);
    settings.Add("isTestAd", isTestAd);
    settings.Add("checkList", checkList);
}

void AdDisplayer::Awake() {
    if (!platform::IsNetworkReachable()) {
        // Without a network the object is switched off but still becomes the instance, and the kit
        // is not prepared.
        Object().SetActive(false);
        instance_ = this;
    } else if (instance_) {
        Object().Destroy();
        // This object is going away, so the delayed call captures nothing and has the surviving
        // instance load its configuration again. It tests the instance at that time, since two
        // seconds later there may be none.
        Defer::Seconds(REINIT_DELAY, [] {
            if (instance_) instance_->Init();
        });
    } else {
        instance_ = this;
        Object().KeepAcrossScenes();
        PrepareKit();
    }
}

void AdDisplayer::PrepareKit() {
    AdKit& kit = AdKit::Instance();
    kit.SetClient(AdNetworkKind::AdMob, std::make_unique<AdMobClient>(unitLists_));
    for (const AdNetworkKind network : {AdNetworkKind::Vungle, AdNetworkKind::EngineAds}) {
        kit.SetClient(network, std::make_unique<ConfiguredAdClient>(network, unitLists_));
    }
    // With no displayer the kit is free to show banners; otherwise `bannerCanShow_` decides, and
    // that starts as false.
    kit.mayShowBanner = [] { return !instance_ || instance_->BannerCanShow(); };
    kit.storedDefaultNetwork = [] {
        const auto stored = Helper::LocalData::GetData<AdNetworkKind>(Const::PrefKeys::AdPlatformDefultSet);
        // A stored number that matches no enumerator has no name and counts as None.
        return EnumName(stored).empty() ? AdNetworkKind::None : stored;
    };
}

void AdDisplayer::Start() {
    Init();
    isNetWorkAvailabe_ = platform::IsNetworkReachable();
}

void AdDisplayer::Update() {
    AdKit::Instance().Update(Time::RealDelta());
}

void AdDisplayer::Init() {
    // The load may finish after this object is gone, so the callback tests a Ref before it uses
    // the displayer.
    AdPolyCfg::Instance().LoadDpPoly([self = Ref(*this)] {
        if (self) self->ApplyConfig();
    });
}

void AdDisplayer::ApplyConfig() {
    const DPPolymer* config = AdPolyCfg::Instance().GetDPPolymer();
    // Without a configuration the flags keep the values they had.
    if (!config) return;
    adState = config->enable;
    if (!adState) return;

    // An absent section likewise leaves its flags and counts alone. In a present one, the count
    // becomes 0 when no frequency row applies yet.
    if (config->interConfig) {
        interAdEnable = showInterstitialAd = config->interConfig->enable;
        gamesPerInterstitial = FrequencyToday(*config->interConfig);
    }
    if (config->rebornConfig) {
        rewardAdEnable = config->rebornConfig->enable;
        RebornCount = FrequencyToday(*config->rebornConfig);
    }
    // Unit lists and loading mode are in place before a banner is asked for.
    SetCoustomAdPanceId();
    AdKit::Instance().SetLoadingMode(config->autoAdLoadingMode);
    ShowWeightBanner();
}

void AdDisplayer::SetCoustomAdPanceId() {
    if (const DPPolymer* config = AdPolyCfg::Instance().GetDPPolymer()) unitLists_.Append(*config);
}

const std::vector<AdUnitId>* AdDisplayer::GetBannerCoutom(AdNetworkKind adNet) {
    return unitLists_.Find(AdKind::Banner, adNet);
}

const std::vector<AdUnitId>* AdDisplayer::GetIntCoutom(AdNetworkKind adNet) {
    return unitLists_.Find(AdKind::Interstitial, adNet);
}

const std::vector<AdUnitId>* AdDisplayer::GetReWardCoutom(AdNetworkKind adNet) {
    return unitLists_.Find(AdKind::Rewarded, adNet);
}

void AdDisplayer::SetBannerCanShow(bool canShow) {
    // Set before the call below, because the kit's `mayShowBanner` reads this flag.
    bannerCanShow_ = canShow;
    canShow ? ShowBannerWhenItHadInit() : CloseBanner();
}

void AdDisplayer::ShowWeightBanner() {
    if (!adState || isCloseBanner) return WithdrawBanner();
    const DPPolymer* config = AdPolyCfg::Instance().GetDPPolymer();
    const AdConfig* section = config ? config->Section(AdKind::Banner) : nullptr;
    // Whatever was chosen before is forgotten, also when nothing new is chosen: a configuration that turns
    // banners off must not leave the old network to come back when play allows a banner again.
    WithdrawBanner();
    if (section && !section->enable) return;
    // A missing or empty section is reported as a failed choice, unlike a disabled one, which ends
    // quietly above.
    if (!section || section->flow.empty()) {
        bannerNet = AdNetworkKind::None;
        return platform::GameEvents::Event("Weight_Banner_Result", "播放失败");
    }

    // The list is not empty here, so the index is valid even when all weights are 0. `bannerNet`
    // changes only after WithdrawBanner, which needs the old value to hide the right banner.
    bannerNet = section->flow[AdUtilites::GetIdxByWeigthForList(section->flow)].adNet;
    platform::GameEvents::Event("Weight_Banner_Result", fmt::format("{} - 0", EnumName(bannerNet)));
    if (isShowBannerOnAppStartUp) {
        // Tries after 3 seconds, then at 5, 7 and so on, until ShowBannerWaitInitialized stops the
        // wait.
        bannerWait_ =
            CallEvery(FIRST_BANNER_DELAY, BANNER_RETRY_PERIOD, [this] { ShowBannerWaitInitialized(); });
    }
    // Records that a network has been chosen, not that its banner is visible. From here on
    // SetBannerCanShow(true) can ask for it.
    isHadBannerInit_ = true;
}

void AdDisplayer::WithdrawBanner() {
    CloseBanner();
    bannerWait_.Stop();
    isHadBannerInit_ = false;
}

void AdDisplayer::ShowBannerWaitInitialized() {
    Log::Info("{} banner 等待初始化", EnumName(bannerNet));
    // A refusal leaves the wait running, so the next round tries again.
    if (!AdKit::Instance().ShowBanner(bannerNet, bannerAdPosition)) return;
    Log::Info("{} banner 重复等待初始化Check 完成", EnumName(bannerNet));
    bannerWait_.Stop();
}

void AdDisplayer::ShowBannerWhenItHadInit() {
    if (isHadBannerInit_) AdKit::Instance().ShowBanner(bannerNet, bannerAdPosition);
}

void AdDisplayer::CloseBanner() {
    AdKit& kit = AdKit::Instance();
    // When no network was chosen, the banner to hide is that of the kit's default network.
    kit.HideBanner(bannerNet != AdNetworkKind::None ? bannerNet : kit.DefaultNetwork(AdKind::Banner));
}

void AdLoadingTag::Awake() {
    // Without a child `tag_` stays empty, and the check then changes nothing.
    if (Object().ChildCount() > 0) tag_ = Object().Child(0);
}

void AdLoadingTag::OnEnable() {
    // OnDisable stops this routine, so enabling the object again does not leave two of them
    // polling.
    CallEvery(FIRST_TAG_CHECK_DELAY, TAG_CHECK_PERIOD, [this] { CheckAdState(); });
}

void AdLoadingTag::CheckAdState() {
    const Ref<AdDisplayer> displayer = AdDisplayer::Instance();
    // The tag also shows when there is no displayer, as no video can come then.
    if (tag_) tag_->SetActive(!displayer || !displayer->CanShowWeightRewardAD());
}

}  // namespace varnock::Mavo
