/*
 * Keeps one root object alive across scene loads and gives the game its configuration, login-day
 * count and balance pictures. Awake claims the static instance and destroys any later copy, then
 * settles the day count. Start follows with the one-time analytics start-up and lights the red
 * point if today's sign-in is still open.
 */
#include "screens/shell/whole_game_ctrl.h"

#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "framework/project_setting.h"
#include "platform/codecs/dates.h"
#include "platform/phone/analytics.h"
#include "platform/phone/online_games.h"
#include "progress/red_point_manager.h"
#include "progress/sign_in/daily7_sign_manager.h"
#include "services/analytics/fire_analytices.h"
#include "services/app_info.h"
#include "services/popups/dialog_tips.h"
#include "services/storage/local_data.h"

namespace varnock {
namespace {

constexpr char FIRST_RUN_KEY[] = "TotalLoginDay";
constexpr int SMALL_HEAP = 500;
constexpr int MEDIUM_HEAP = 1000;
#ifdef NDEBUG
constexpr bool ECHO_ANALYTICS = false;
#else
constexpr bool ECHO_ANALYTICS = true;
#endif

}  // namespace

WholeGameCtrl& WholeGameCtrl::Instance() {
    // Only Awake sets instance_, so it has to run during Instantiate for the final dereference to
    // hold.
    if (!instance_) {
        Template("Prefabs/WholeGameCtrl").Instantiate();
        Log::Error("WholeGameCtrl is null");
    }
    return *instance_;
}

void WholeGameCtrl::LoadScene(std::string sceneName) {
    OnSceneChanged();
    Scene::Load(std::move(sceneName));
}

void WholeGameCtrl::Declare(Settings& settings) {
    settings.Require("frontCanvas", frontCanvas);
    settings.Add("templatesAsset", templatesAsset);
    settings.Add("projectSetting", projectSetting);
    settings.Add("levelsData", levelsData);
    settings.Add("themeStyleData", themeStyleData);
    settings.Add("shopCfg", shopCfg);
    settings.Add("isOpenAllLock", isOpenAllLock);
    settings.Add("isForTest", isForTest);
    settings.Add("characterId", characterId);
    settings.Add("TestBowType", TestBowType);
}

void WholeGameCtrl::Awake() {
    // A duplicate leaves before it connects to the signal or counts the day, so the first root
    // keeps its state.
    if (instance_) return Object().Destroy();
    instance_ = this;
    Object().KeepAcrossScenes();
    RecordeLoginDay();
    platform::OnlineGames::signInFailed.Connect(
        *this, [] { Mavo::DialogTips::Instance().ShowTips("Sorry~ Login to GooglePlay failed."); });
}

void WholeGameCtrl::Start() {
    // The flag is static, so analytics start once per process even if another root reaches Start.
    if (std::exchange(isNeedFirstInit_, false)) {
        platform::GameEvents::Start(Mavo::AppInfo::Instance().AnalyticsID, "Android");
        platform::GameEvents::SetLogEnabled(ECHO_ANALYTICS);
        Mavo::FireAnalytices::CheckIfReady();
    }
    if (Daily7SignManager::Instance().isTodayNeedToSign()) {
        RedPointManager::Instance().SetRedPointState(RedPointType::DailyCheckin, true);
    }
}

void WholeGameCtrl::RecordeLoginDay() {
    using Mavo::Helper::LocalData;
    // A count that is already set stays as it is, so the day doesn't advance while the game keeps
    // running.
    if (totalLoginDay != 0) return;
    const auto firstRun = platform::ParseBinaryDate(LocalData::GetData<std::string>(FIRST_RUN_KEY));
    if (!firstRun) {
        // Without a date that parses, this moment becomes the first run, from which later launches
        // count.
        LocalData::SaveData(FIRST_RUN_KEY, platform::FormatBinaryDate(Calendar::Now()));
        totalLoginDay = 1;
    } else if (const TimeSpan since = Calendar::Now() - *firstRun; since > TimeSpan::zero()) {
        // Thirty hours after the first run floor to 1 day, which makes this day 2. If the clock is
        // not past the stored date, the count stays 0.
        totalLoginDay = static_cast<int>(std::chrono::floor<std::chrono::days>(since).count()) + 1;
    }
}

Sprite WholeGameCtrl::GetCoinSprite(int amount) const {
    // 500 coins take picture 0, 501 to 1000 take picture 1, and more take picture 2.
    return BalanceSprite(amount <= SMALL_HEAP ? 0 : amount <= MEDIUM_HEAP ? 1 : 2);
}

Sprite WholeGameCtrl::GetTickSprite(int amount) const {
    // Ticket pictures follow the three for coins in the same list: 3 for a single ticket, 4 from
    // two up.
    return BalanceSprite(amount < 2 ? 3 : 4);
}

Sprite WholeGameCtrl::BalanceSprite(std::size_t index) const {
    return projectSetting && index < projectSetting->C_T_sps.size() ? projectSetting->C_T_sps[index]
                                                                    : Sprite();
}

}  // namespace varnock
