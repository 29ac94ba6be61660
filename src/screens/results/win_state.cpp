/*
 * Shows a won or skipped round's result and pays its coins. Show pushes the state and calls
 * InitData, which works out starCount_ and coinGet_ and pays at once, before any animation. When
 * the panel has slid in, OnShowComplete hands both numbers to SettleCtrl, which only displays
 * them. Leaving early therefore costs the player nothing.
 */
#include "screens/results/win_state.h"

#include <array>

#include "framework/project_setting.h"
#include "framework/states/zo_state_manager.h"
#include "framework/text/localisation.h"
#include "play/loc_round_data_manager.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/messages/message_resolver.h"
#include "screens/shell/whole_game_ctrl.h"
#include "screens/states.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr float WIN_SLIDE_TIME = 0.2f;
constexpr float BUTTONS_START_Y = -1000;
constexpr float BUTTONS_Y = -58;
constexpr float BUTTONS_DELAY = 0.5f;
constexpr float BUTTONS_SLIDE_TIME = 0.3f;
constexpr int MOST_STARS = 3;
constexpr int COINS_PER_STAR = 10;
/// By the number of stars.
constexpr std::array VERDICTS{"ok", "good", "amazing", "fantastic"};

}  // namespace

void WinState::Show(int star, int round, int score) {
    ZoStateManager::g_instance->PushState(States::WIN_STATE).As<WinState>()->InitData(star, round, score);
}

void WinState::Declare(Settings& settings) {
    ResultState::Declare(settings);
    settings.Require("btnNext", btnNext);
    settings.Require("btnsRoot", btnsRoot);
    settings.Require("particle", particle);
    settings.Require("settleCtrl", settleCtrl);
    settings.Require("txtDialog", txtDialog);
    settings.Operation("ResolveMessages", this, &WinState::ResolveMessages);
}

void WinState::Init() {
    SlideIn(WIN_SLIDE_TIME).OnComplete(*this, [this] { OnShowComplete(); });
    btnsRoot->SetLocalPosition(Vec3(0, BUTTONS_START_Y, 0));
    Tween::LocalMoveY(*btnsRoot, BUTTONS_Y, BUTTONS_SLIDE_TIME)
        .SetEase(Ease::OutQuart)
        .SetDelay(BUTTONS_DELAY);
    // The result is not used: unlike the lose screen, this one sets no lock for the hat.
    GameData::Instance().CheckNewHatUnlocked(true, HAT_DELAY);
    Announce(ProjectSetting::Get().Success);
}

void WinState::InitData(int star, int round, int /*score*/) {
    PlayState& play = *PlayState::g_instance;
    if (play.CurLevelType() == LevelType::RewardBalloon) {
        // Paid as they landed, so that leaving early loses none of them.
        coinGet_ = play.RewardLevelCoinGet;
        // A bonus level has no star rating: any coin at all counts as three stars, none as zero.
        starCount_ = coinGet_ != 0 ? MOST_STARS : 0;
    } else {
        // Coins follow what SetRoundStar returns, not `star` itself: a return of 2 pays 20.
        coinGet_ = COINS_PER_STAR *
                   LocRoundDataManager::Instance().SetRoundStar(WholeGameCtrl::curGameMode, round, star);
        // A round shows at most three stars; more arrows left are three stars here, and are praised as such.
        starCount_ = std::clamp(star, 0, MOST_STARS);
        Mavo::UserData::Instance().AddCoins(coinGet_, false, false);
    }
    // Cleared after reading, for either kind of level, so that these coins don't count for a later
    // one.
    play.RewardLevelCoinGet = 0;

    // Hidden until the panel has arrived, when OnShowComplete starts the star animation.
    settleCtrl->Object().SetActive(false);
    WireSharedButtons();
    btnNext->onClick.AddListener(*this, [this] { OnNextTouch(); });
    particle->SetActive(starCount_ > 0);
    // starCount_ is 0 to 3 on both paths, which is the range of VERDICTS. A skipped round has 0
    // and reads "ok", without confetti.
    txtDialog->text = Localisation::GetText(VERDICTS[starCount_]);
}

void WinState::OnShowComplete() {
    for (const Ref<Button>& button : {btnNext, btnBackMain, btnRestart}) button->interactable = true;
    settleCtrl->Object().SetActive(true);
    settleCtrl->Init(starCount_, coinGet_);
}

void WinState::ResolveMessages() {
    const Ref<MessageResolver> resolver = AddGameObject(std::make_unique<MessageResolver>());
    // Must come before ResolveMessages, which parents the new lines to it.
    resolver->parentTransform = container;
    resolver->ResolveMessages();
}

void WinState::OnNextTouch() {
    // Checked ahead of BeginLeaving, because BackMain takes that itself; if it were taken here
    // first, BackMain would do nothing.
    if (PlayState::g_instance->isLastRound) return BackMain();
    if (!BeginLeaving()) return;
    PlayState::g_instance->LoadNextRoundFirstLevel(true);
    SlideOutIntoPlay();
}

}  // namespace varnock
