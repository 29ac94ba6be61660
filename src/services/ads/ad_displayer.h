#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ad_units.h"
#include "services/ads/reward_event.h"

namespace varnock::Mavo {

/// The one place where the game asks for ads. It applies the ad configuration and serves banners,
/// interstitials and rewarded videos through the ad kit. Scenes hold it as the template
/// "services/ad_displayer".
///
/// For a rewarded video: test `CanShowWeightRewardAD`, subscribe to a completion and to `SkipRewardedAd`,
/// call `ShowWeightRewardAD`, and unsubscribe from both in either handler.
class AdDisplayer : public Component {
public:
    // These last for the run.
    static inline bool adState = true;
    static inline bool showInterstitialAd = true;
    static inline bool interAdEnable = true;
    static inline bool rewardAdEnable = true;
    static inline int gamesPerInterstitial = 3;
    static inline int gameCount = 0;
    static inline int RebornCount = 1;
    static inline AdNetworkKind bannerNet = AdNetworkKind::None;
    static inline AdNetworkKind InterstitialAdNetwork = AdNetworkKind::None;
    static inline AdNetworkKind rewardedAdNetwork = AdNetworkKind::None;

    /// For every placement but `Reborn`.
    static inline RewardEvent CompleteRewardedAdToEarnReward;
    static inline RewardEvent CompleteRewardedAdToRecoverLostGame;
    static inline RewardEvent SkipRewardedAd;

    BannerAdPosition bannerAdPosition = BannerAdPosition::Bottom;
    bool isShowBannerOnAppStartUp = false;
    bool isCloseBanner = false;
    float showInterstitialDelay = 2;
    /// Rewarded videos are replaced by a pause of one second that always pays.
    bool isTestAd = false;
    std::vector<AdNetworkKind> checkList{AdNetworkKind::AdMob};

    /// Empty in a scene without one. Inactive when it was made without a network.
    static Ref<AdDisplayer> Instance() { return instance_; }

    static void SetCoustomAdPanceId();
    static const std::vector<AdUnitId>* GetBannerCoutom(AdNetworkKind adNet);
    static const std::vector<AdUnitId>* GetIntCoutom(AdNetworkKind adNet);
    static const std::vector<AdUnitId>* GetReWardCoutom(AdNetworkKind adNet);

    void Declare(Settings& settings) override;

    /// Loads the configuration and applies it.
    void Init();

    bool BannerCanShow() const { return bannerCanShow_; }
    void SetBannerCanShow(bool canShow);
    void ShowWeightBanner();
    void ShowBannerWhenItHadInit();
    void CloseBanner();

    /// With `isTotalCount` it counts a game and tries only when enough have been counted. True when one is
    /// shown.
    bool ShowWeightInterstitialAd(bool isTotalCount);
    bool ShowWeightInterstitialAd();

    bool CanShowWeightRewardAD();
    /// True when a video has started. Its outcome arrives in a later frame, through the events.
    bool ShowWeightRewardAD(AdPlacement adPlacement = AdPlacement::Default);

    // Ads without weights: from the kit's default network or, for "Poly", the first ready one of `checkList`.
    void ShowInterstitial(float delay);
    void ShowInterstitialAd();
    void ShowPolyInterstitialAd(bool isTotalCount);
    bool CanShowRewardedAd();
    void ShowRewardedAdToRecoverLostGame();
    void ShowAdGetRewardedOnAd();
    bool CanShowPolyRewardedAd();
    void ShowPolyRewardedAdToRecoverLostGame();
    void ShowPolyAdGetRewardedOnAd();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    static void PrepareKit();
    static bool InterstitialsAreOn();
    static bool CountGame();

    void ApplyConfig();
    /// Hides the banner and forgets that one was chosen.
    void WithdrawBanner();
    void ShowBannerWaitInitialized();
    bool StartVideo(AdNetworkKind network, AdPlacement placement);
    void EndVideo(RewardEvent& outcome);
    Routine PlayRewardWithTest(AdPlacement placement);
    bool AdoptCheckedNetwork(AdKind kind, AdNetworkKind& adopted);

    static inline Ref<AdDisplayer> instance_;
    static inline AdUnitLists unitLists_;

    bool isNetWorkAvailabe_ = false;
    bool isHadBannerInit_ = false;
    bool bannerCanShow_ = false;
    bool isPlaying_ = false;
    bool isHadEnter_ = false;
    /// Networks met without a ready ad since the last one was shown.
    PerAdKind<int> checkCount_;
    RoutineHandle bannerWait_;
};

/// Shows its first child while no rewarded video is ready.
class AdLoadingTag : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void CheckAdState();

    Ref<GameObject> tag_;
};

}  // namespace varnock::Mavo
