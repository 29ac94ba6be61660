#include "screens/results/skip_tips.h"

#include "framework/project_setting.h"
#include "play/state/play_state.h"
#include "screens/results/lose_state.h"

namespace varnock {
namespace {

constexpr float POPUP_SLIDE_TIME = 0.4f;
constexpr float HIDDEN_Y = 1500;

}  // namespace

void SkipTips::ShowIn(GameObject& container, Ref<SkipTips>& slot) {
    if (!slot) slot = TemplatesAsset::Get().SkipTips.Instantiate(container).GetComponent<SkipTips>();
    slot->Show();
}

void SkipTips::Declare(Settings& settings) {
    DeclareOffer(settings);
    settings.Operation("Close", this, &SkipTips::Close);
}

void SkipTips::Awake() {
    adsButton->onClick.AddListener(*this, [this] {
        Object().SetActive(false);
        SkipForVideo(*this);
    });
    btnUseCoin->onClick.AddListener(*this, [this] {
        Object().SetActive(false);
        SkipForCoins();
    });
    btnClose->onClick.AddListener(*this, [this] { Close(); });
}

void SkipTips::Update() {
    // The round may end by itself behind the popup, which must not stand over the result.
    const Ref<ZoGameState> owner = Object().GetComponentInParent<ZoGameState>();
    if (!owner || !owner->IsTopState()) Object().SetActive(false);
}

void SkipTips::Show() {
    // At every showing: the play field's popup lasts for many rounds, and the coins change between them.
    ShowAmounts();
    Object().SetActive(true);
    Tween::KillAll(Object());
    Tween::LocalMoveY(Object(), 0, POPUP_SLIDE_TIME);
}

void SkipTips::Close() {
    Tween::KillAll(Object());
    Tween::LocalMoveY(Object(), HIDDEN_Y, POPUP_SLIDE_TIME).OnComplete(*this, [this] {
        Object().SetActive(false);
    });
}

void SkipTips::SkipRound() {
    if (LoseState::g_instance) {
        LoseState::g_instance->SKip();
    } else if (PlayState::g_instance->IsTopState() && !PlayState::g_instance->IsRoundWon()) {
        // Otherwise the round was won while the video ran, and its win screen pays it.
        PlayState::g_instance->SKip();
    }
}

}  // namespace varnock
