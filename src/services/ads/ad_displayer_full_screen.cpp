/*
 * Decides whether, when and from which network a full-screen ad is shown, and raises the outcome
 * of rewarded videos. The network comes from a weighted draw over the configured flows, from the
 * kit's default, or from the first ready entry in checkList, which then becomes the default.
 * Rewarded videos from the kit start in StartVideo and end in EndVideo, which raises the matching
 * reward event; test mode replaces the kit with a timed wait and goes to EndVideo directly.
 * Counted interstitials share gameCount across these ways of choosing.
 */
#include <algorithm>

#include "engine/core/names.h"
#include "engine/core/time.h"
#include "engine/templates/template.h"
#include "platform/ads/ad_kit.h"
#include "platform/phone/analytics.h"
#include "services/ads/ad_displayer.h"
#include "services/ads/ad_poly_cfg.h"

namespace varnock::Mavo {
namespace {

using platform::AdKit;
namespace GameEvents = platform::GameEvents;

constexpr char NOT_PLAYED[] = "~播放失败~";
constexpr float TEST_VIDEO_SECONDS = 1;

// Null when no configuration is held or it has no such section. Asking may itself start a
// configuration load, through GetDPPolymer.
const AdConfig* SectionOf(AdKind kind) {
    const DPPolymer* config = AdPolyCfg::Instance().GetDPPolymer();
    return config ? config->Section(kind) : nullptr;
}

/// Draws among the section's networks by weight until one has an ad ready, and counts those that have none.
std::optional<Flow> PickReady(const AdConfig* section, AdKind kind, int& misses) {
    // The candidates are a copy, so erasing from them leaves the configuration as it was. A null
    // section gives an empty list and so no flow.
    std::vector<Flow> candidates = section ? section->PlatformFirstPlc() : std::vector<Flow>();
    while (!candidates.empty()) {
        const auto picked = candidates.begin() + AdUtilites::GetIdxByWeigthForList(candidates);
        if (AdKit::Instance().IsReady(kind, picked->adNet)) return *picked;
        // If the first two networks drawn have nothing ready and the third has, misses grows by 2.
        // Erasing a failed candidate keeps it from being drawn again and makes sure the loop ends.
        ++misses;
        candidates.erase(picked);
    }
    return std::nullopt;
}

// The exchange sends the count and sets it back to 0. Failed attempts leave it alone, so 2 misses
// in one failed attempt and 1 in the next, successful one are reported as 3.
void ReportShown(const char* event, AdNetworkKind network, int& misses) {
    GameEvents::Event(event, fmt::format("{} - {}", EnumName(network), std::exchange(misses, 0)));
}

// A client may be on another id than the flow's key, as AdMobClient is after a failed load, so for
// these two networks the client is asked first and the key is the fallback.
std::string InterstitialUnitOf(const Flow& flow) {
    if (flow.adNet != AdNetworkKind::AdMob && flow.adNet != AdNetworkKind::Vungle) return flow.key;
    return AdKit::Instance().Client(flow.adNet).CurrentUnit(AdKind::Interstitial).value_or(flow.key);
}

bool DefaultIsReady(AdKind kind) {
    return AdKit::Instance().IsReady(kind, AdKit::Instance().DefaultNetwork(kind));
}

// The events are static members, so the reference stays valid however long a video runs.
RewardEvent& CompletionFor(AdPlacement placement) {
    return placement == AdPlacement::Reborn ? AdDisplayer::CompleteRewardedAdToRecoverLostGame
                                            : AdDisplayer::CompleteRewardedAdToEarnReward;
}

}  // namespace

bool AdDisplayer::InterstitialsAreOn() {
    return adState && showInterstitialAd && !AdKit::Instance().adsOff;
}

// With gamesPerInterstitial at 3, the first two calls answer false and the third true. The count
// is not reset here: the caller does that once it goes ahead with an ad, so an ad that was due but
// not available is due again after the next game.
bool AdDisplayer::CountGame() {
    return ++gameCount >= gamesPerInterstitial;
}

bool AdDisplayer::ShowWeightInterstitialAd(bool isTotalCount) {
    // Checked before CountGame, so games played while interstitials are off do not count.
    if (!InterstitialsAreOn() || !interAdEnable) return false;
    if (!isTotalCount) return ShowWeightInterstitialAd();
    if (!CountGame() || !ShowWeightInterstitialAd()) return false;
    gameCount = 0;
    return true;
}

bool AdDisplayer::ShowWeightInterstitialAd() {
    if (!adState) return false;
    const AdConfig* section = SectionOf(AdKind::Interstitial);
    // Only a section that is switched off ends quietly here. A missing one goes on to PickReady,
    // finds no flow and is reported as not played.
    if (section && !section->enable) return false;

    int& misses = checkCount_[AdKind::Interstitial];
    const std::optional<Flow> flow = PickReady(section, AdKind::Interstitial, misses);
    if (!flow) {
        GameEvents::Event("Weight_Inter_Result", NOT_PLAYED);
        return false;
    }
    AdKit::Instance().Show(AdKind::Interstitial, flow->adNet);
    ReportShown("Weight_Inter_Result", flow->adNet, misses);
    GameEvents::Event("AD_Inter", InterstitialUnitOf(*flow));
    return true;
}

// Only looks, and leaves the miss count alone. In test mode the answer is true without any
// configuration.
bool AdDisplayer::CanShowWeightRewardAD() {
    if (!adState || !rewardAdEnable) return false;
    if (isTestAd) return true;
    const AdConfig* section = SectionOf(AdKind::Rewarded);
    return section && section->enable && std::ranges::any_of(section->flow, [](const Flow& flow) {
               return AdKit::Instance().IsReady(AdKind::Rewarded, flow.adNet);
           });
}

bool AdDisplayer::ShowWeightRewardAD(AdPlacement adPlacement) {
    if (!adState || !rewardAdEnable) return false;
    if (isPlaying_) {
        Log::Info("isAd reward playing");
        return false;
    }
    if (isTestAd) {
        // One fake video at a time: with two, the first to end would set the time scale back to 1
        // while the second was still waiting.
        if (!isHadEnter_) StartRoutine(PlayRewardWithTest(adPlacement));
        return true;
    }
    const AdConfig* section = SectionOf(AdKind::Rewarded);
    if (section && !section->enable) return false;

    int& misses = checkCount_[AdKind::Rewarded];
    const std::optional<Flow> flow = PickReady(section, AdKind::Rewarded, misses);
    // The order matters: the flow may be read only once it is known to exist. On failure the
    // misses are kept for the next report.
    if (!flow || !StartVideo(flow->adNet, adPlacement)) {
        GameEvents::Event("Weight_Reward_Result",
                          fmt::format("defult - {}", isNetWorkAvailabe_ ? NOT_PLAYED : "没有网络"));
        return false;
    }
    ReportShown("Weight_Reward_Result", flow->adNet, misses);
    return true;
}

bool AdDisplayer::StartVideo(AdNetworkKind network, AdPlacement placement) {
    AdKit& kit = AdKit::Instance();
    if (!kit.Show(AdKind::Rewarded, network)) return false;
    isPlaying_ = true;
    // Connected only after the kit has accepted the video, so a refused one leaves nothing to
    // undo. The placement is captured because it decides which event is raised at the end.
    kit.rewardedCompleted.Connect(*this, [this, placement](auto...) { EndVideo(CompletionFor(placement)); });
    kit.rewardedSkipped.Connect(*this, [this](auto...) { EndVideo(SkipRewardedAd); });
    return true;
}

void AdDisplayer::EndVideo(RewardEvent& outcome) {
    // The state is cleared and both signals are dropped before the event is raised. A handler may
    // start another video at once, and cleaning up afterwards would cut off that new video's
    // signals.
    isPlaying_ = false;
    AdKit::Instance().rewardedCompleted.Disconnect(*this);
    AdKit::Instance().rewardedSkipped.Disconnect(*this);
    outcome.Raise();
}

Routine AdDisplayer::PlayRewardWithTest(AdPlacement placement) {
    isHadEnter_ = true;
    const Ref<GameObject> blocker = Template("services/input_blocker").Instantiate(Object());
    Time::scale = 0;
    // Real seconds are needed, since game time stands still at scale 0.
    co_await Wait::RealSeconds(TEST_VIDEO_SECONDS);
    Time::scale = 1;
    Log::Guard([&] { EndVideo(CompletionFor(placement)); });
    blocker->Destroy();
    isHadEnter_ = false;
    Log::Info("Fake IAP is Over");
}

// A delayed show looks up the default network when the delay ends, not when it is asked for, so a
// change of default in between takes effect.
void AdDisplayer::ShowInterstitial(float delay) {
    const auto show = [] {
        AdKit::Instance().Show(AdKind::Interstitial, AdKit::Instance().DefaultNetwork(AdKind::Interstitial));
    };
    if (delay <= 0) return show();
    CallAfter(delay, show);
}

void AdDisplayer::ShowInterstitialAd() {
    // The game is counted before readiness is checked, so a due ad that is not ready stays due.
    if (!InterstitialsAreOn() || !CountGame() || !DefaultIsReady(AdKind::Interstitial)) return;
    ShowInterstitial(showInterstitialDelay);
    gameCount = 0;
}

void AdDisplayer::ShowPolyInterstitialAd(bool isTotalCount) {
    // Without isTotalCount the game is not counted and the ad does not wait for its turn, yet
    // showing it still restarts the count below.
    if (!InterstitialsAreOn() || !interAdEnable || (isTotalCount && !CountGame())) return;
    if (!AdoptCheckedNetwork(AdKind::Interstitial, InterstitialAdNetwork)) return;
    ShowInterstitial(showInterstitialDelay);
    gameCount = 0;
}

// Takes the first ready network in the order of checkList. Both the caller's field and the kit's
// default are set, because ShowInterstitial goes by the default. With none ready, both stay as
// they were.
bool AdDisplayer::AdoptCheckedNetwork(AdKind kind, AdNetworkKind& adopted) {
    AdKit& kit = AdKit::Instance();
    const auto ready =
        std::ranges::find_if(checkList, [&](auto network) { return kit.IsReady(kind, network); });
    if (ready == checkList.end()) return false;
    adopted = *ready;
    kit.SetDefaultNetwork(kind, adopted);
    return true;
}

bool AdDisplayer::CanShowRewardedAd() {
    return adState && rewardAdEnable && DefaultIsReady(AdKind::Rewarded);
}

void AdDisplayer::ShowRewardedAdToRecoverLostGame() {
    Log::Info("enter 03");
    if (!CanShowRewardedAd()) return;
    Log::Info("enter 04");
    StartVideo(AdKit::Instance().DefaultNetwork(AdKind::Rewarded), AdPlacement::Reborn);
}

void AdDisplayer::ShowAdGetRewardedOnAd() {
    if (CanShowRewardedAd())
        StartVideo(AdKit::Instance().DefaultNetwork(AdKind::Rewarded), AdPlacement::Default);
}

// More than a question: a true answer has also set rewardedAdNetwork and the kit's default, and
// the two methods below rely on that when they start the video.
bool AdDisplayer::CanShowPolyRewardedAd() {
    return AdoptCheckedNetwork(AdKind::Rewarded, rewardedAdNetwork);
}

void AdDisplayer::ShowPolyRewardedAdToRecoverLostGame() {
    if (CanShowPolyRewardedAd()) StartVideo(rewardedAdNetwork, AdPlacement::Reborn);
}

void AdDisplayer::ShowPolyAdGetRewardedOnAd() {
    if (CanShowPolyRewardedAd()) StartVideo(rewardedAdNetwork, AdPlacement::Default);
}

}  // namespace varnock::Mavo
