/*
 * Announces what the profile gains: skins, bows, coins, ticks and game modes. UserData's signals
 * reach the On...Got handlers, which fill a panel and open it, or leave the gain in a pool if a
 * panel is already up. ShowPoolTips then brings out one waiting gain per call. curTipType_ and
 * curAdd_ remember the tip on show, for its sound and for doubling it by a video.
 */
#include "screens/shell/tip_show_got.h"

#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "framework/ui/loading_mask.h"
#include "play/themes/theme_style_data.h"
#include "screens/bow_shop/bow_shop_panel.h"
#include "screens/bow_shop/shop_cfg_scriptable.h"
#include "screens/menu/menu_main.h"
#include "screens/shell/game_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/analytics/common_gather_data.h"
#include "services/audio/audio_controller.h"
#include "services/profile/user_data.h"

namespace varnock {

using Mavo::UserData;

namespace {

constexpr int SECONDS_TO_WAIT_FOR_VIDEO = 10;

template <class T>
T TakeFirst(std::deque<T>& queue) {
    // Copied out, since pop_front destroys the element.
    const T first = queue.front();
    queue.pop_front();
    return first;
}

bool IsMenuShown() {
    return Main::Instance && Main::Instance->IsActive();
}

}  // namespace

void TipShowGot::Declare(Settings& settings) {
    settings.Require("SkinGot", SkinGot);
    settings.Require("C_T_Got", C_T_Got);
    settings.Require("Game_Got", Game_Got);
    settings.Require("imgSkin", imgSkin);
    settings.Require("imt_ct", imt_ct);
    settings.Require("img_Game", img_Game);
    settings.Require("txt_NAME", txt_NAME);
    settings.Require("txt_COUNT", txt_COUNT);
    settings.Require("txt_GameName", txt_GameName);
    settings.Require("newSkinAngle", newSkinAngle);
    settings.Require("btnToChangeSkin", btnToChangeSkin);
    settings.Require("btnAdX2", btnAdX2);
    settings.Operation("ShowPoolTips", this, &TipShowGot::ShowPoolTips);
    settings.Operation("WatchAdX2", this, &TipShowGot::WatchAdX2);
    settings.Operation("GoToSkinPanel", this, &TipShowGot::GoToSkinPanel);
    settings.Operation("PlayGameNow", this, &TipShowGot::PlayGameNow);
    settings.Operation("SetDataOnGameNext", this, &TipShowGot::SetDataOnGameNext);
    settings.Operation("GatherDataGameChooes", this, &TipShowGot::GatherDataGameChooes);
}

void TipShowGot::Awake() {
    // The first instance stays across scenes; one that a later scene brings along destroys itself,
    // so that gains aren't announced twice.
    if (instance_) return Object().Destroy();
    instance_ = this;
    Object().KeepAcrossScenes();
}

void TipShowGot::OnEnable() {
    UserData::actOnSkinGot.Connect(*this, [this](int id, bool isNew, bool) { OnSkinGot(id, isNew); });
    // The first argument is ignored: the tip shows the amount added, which is the second.
    UserData::actOnCoinChange.Connect(
        *this, [this](int, int add, bool x2) { OnBalanceGot(TipType::Coin, add, x2); });
    UserData::actOnTickChange.Connect(
        *this, [this](int, int add, bool x2) { OnBalanceGot(TipType::Tick, add, x2); });
    UserData::actOnNewBowGot.Connect(*this, [this](BowType type) { OnBowGot(type); });
    UserData::actOnNewGameGot.Connect(*this, [this](GameMode mode) { OnGameGot(mode); });
}

void TipShowGot::OnDisable() {
    // Mirrors OnEnable. While the component is disabled, gains are neither shown nor pooled.
    UserData::actOnSkinGot.Disconnect(*this);
    UserData::actOnCoinChange.Disconnect(*this);
    UserData::actOnTickChange.Disconnect(*this);
    UserData::actOnNewBowGot.Disconnect(*this);
    UserData::actOnNewGameGot.Disconnect(*this);
}

bool TipShowGot::AddPool(TipType tipType, int des, bool isNew) {
    // False means that no panel is up and the caller must show the gain itself; true means that it
    // has been queued and the caller must stop.
    if (!SkinGot->IsActiveSelf() && !C_T_Got->IsActiveSelf() && !Game_Got->IsActiveSelf()) return false;
    switch (tipType) {
        case TipType::Item: itemPool_.push_back({des, isNew}); break;
        // Coins and ticks merge into one sum each: 50 and then 30 come out later as a single x80.
        // Skins, modes and bows wait one by one.
        case TipType::Coin: coinPool_ += des; break;
        case TipType::Tick: tickPool_ += des; break;
        case TipType::Game: gamePool_.push_back(static_cast<GameMode>(des)); break;
        case TipType::Bow: bowPool_.push_back(static_cast<BowType>(des)); break;
    }
    return true;
}

void TipShowGot::ShowPoolTips() {
    // One tip per call, in the order coins, ticks, skins, bows, modes. The panels must be hidden
    // by then, or the handler called here puts the gain back into its pool.
    if (coinPool_ > 0) {
        // Emptied before the handler runs, so that nothing is counted twice. A pooled sum comes
        // without the doubling offer, whatever its parts had.
        OnBalanceGot(TipType::Coin, std::exchange(coinPool_, 0), false);
    } else if (tickPool_ > 0) {
        OnBalanceGot(TipType::Tick, std::exchange(tickPool_, 0), false);
    } else if (!itemPool_.empty()) {
        const WaitingSkin skin = TakeFirst(itemPool_);
        OnSkinGot(skin.id, skin.isNew);
    } else if (!bowPool_.empty()) {
        OnBowGot(TakeFirst(bowPool_));
    } else if (!gamePool_.empty()) {
        OnGameGot(TakeFirst(gamePool_));
    }
}

void TipShowGot::OnSkinGot(int id, bool isNewSkin) {
    // Asked before anything is drawn, so that a new gain can't overwrite the panel being read.
    if (AddPool(TipType::Item, id, isNewSkin)) return;
    if (const CharacterItemInfo* info = ShopCfgSCriptable::Get().FindCharacter(id)) {
        imgSkin->sprite = info->Sprite;
        txt_NAME->text = info->Name();
    } else {
        Log::Error("character id not find: {}", id);
    }
    ShowItem(TipType::Item, isNewSkin);
}

void TipShowGot::OnBowGot(BowType type) {
    // The type travels as an int, and AddPool casts it back for its queue.
    if (AddPool(TipType::Bow, static_cast<int>(type))) return;
    if (const ArrowItemInfo* info = ShopCfgSCriptable::Get().FindBow(type)) {
        imgSkin->sprite = info->Sprite;
        txt_NAME->text = info->Name();
    } else {
        Log::Error("character id not find: {}", EnumName(type));
    }
    ShowItem(TipType::Bow, true);
}

void TipShowGot::ShowItem(TipType tipType, bool isNew) {
    // Set before PlayTipSound, which chooses the clip by it.
    curTipType_ = tipType;
    newSkinAngle->SetActive(isNew);
    // No shortcut to the skins while the bow shop is open.
    btnToChangeSkin->SetActive(!BowShopPanel::Instance || !BowShopPanel::Instance->IsActive());
    SkinGot->SetActive(true);
    PlayTipSound();
}

void TipShowGot::OnBalanceGot(TipType tipType, int add, bool isX2Show) {
    // Zero and negative amounts stop here, before AddPool, so spending neither opens a tip nor
    // lowers a waiting sum.
    if (add <= 0 || AddPool(tipType, add)) return;
    curTipType_ = tipType;
    // Kept for OnRewardAdComplete, which pays this amount a second time.
    curAdd_ = add;
    const WholeGameCtrl& root = WholeGameCtrl::Instance();
    // The picture depends on the amount as well as on the currency.
    imt_ct->sprite = tipType == TipType::Coin ? root.GetCoinSprite(add) : root.GetTickSprite(add);
    txt_COUNT->text = fmt::format("x{}", add);
    btnAdX2->SetActive(isX2Show);
    C_T_Got->SetActive(true);
    PlayTipSound();
}

void TipShowGot::OnGameGot(GameMode gameMode) {
    if (AddPool(TipType::Game, static_cast<int>(gameMode))) return;
    curTipType_ = TipType::Game;
    img_Game->sprite = WholeGameCtrl::Instance().themeStyleData->GetChatperSketchMax(gameMode);
    txt_GameName->text = EnumName(gameMode);
    Game_Got->SetActive(true);
    PlayTipSound();
}

void TipShowGot::PlayTipSound() const {
    const ProjectSetting& clips = ProjectSetting::Get();
    switch (curTipType_) {
        case TipType::Item: return Mavo::AudioController::Play(clips.NewSkin);
        case TipType::Coin: return Mavo::AudioController::Play(clips.Coin);
        case TipType::Tick: return Mavo::AudioController::Play(clips.Tick);
        case TipType::Game: return Mavo::AudioController::Play(clips.newGameMode);
        case TipType::Bow: return Mavo::AudioController::Play(clips.NewBow);
    }
}

void TipShowGot::WatchAdX2() {
    // A second tap during the video has no effect.
    if (video_.IsPlaying()) return;
    if (Mavo::RewardedVideo::IsReady()) return StartVideo();
    // With no video ready, the loading mask takes over: it gets the readiness test and the
    // follow-up, both set before the wait starts.
    LoadingMask::ListenLoadOver = Mavo::RewardedVideo::IsReady;
    LoadingMask::CallOnLoadOver = [self = Ref(*this)] { self->StartVideo(); };
    LoadingMask::WaitTime(SECONDS_TO_WAIT_FOR_VIDEO);
}

void TipShowGot::StartVideo() {
    video_.Show(*this, AdPlacement::Default, [this] { OnRewardAdComplete(); });
}

void TipShowGot::OnRewardAdComplete() {
    if (curTipType_ == TipType::Coin) {
        UserData::Instance().AddCoins(curAdd_, false, false);
    } else if (curTipType_ == TipType::Tick) {
        UserData::Instance().AddTicks(curAdd_, false, false);
    } else {
        // Skins, bows and modes have no amount to double.
        return;
    }
    // Adds curAdd_ once more and shows the total: a tip of x50 pays another 50 and then reads
    // x100.
    txt_COUNT->text = fmt::format("x{}", 2 * curAdd_);
    // Hidden so that the same gain isn't doubled again.
    btnAdX2->SetActive(false);
    PlayTipSound();
}

void TipShowGot::GoToSkinPanel() {
    // Does nothing outside the menu, because the shop panel is opened through Main.
    if (IsMenuShown()) Main::Instance->ShowShopPanelNow();
}

void TipShowGot::PlayGameNow() {
    // With the menu up, its scene selection opens directly. From elsewhere the menu scene is
    // loaded first, and the callback sets the state that it is to start in.
    if (IsMenuShown()) return Main::Instance->ShowSceneSlectPanel();
    GameManager::Instance().BackMain([] { Main::curUIState = MainUIState::SceneSelect; });
}

void TipShowGot::GatherDataGameChooes(bool isToPlay) {
    CommonGatherData::SetEvent("new_game_chooes", "chooes", isToPlay ? "toPlay" : "next");
}

}  // namespace varnock
