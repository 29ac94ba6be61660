/*
 * Plays the star count as a chain: Init hides everything and starts the first star, each finished
 * star starts the next, and the last one reveals the coins.
 */
#include "screens/results/settle_ctrl.h"

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr float STAR_FILL_TIME = 0.15f;
/// A star drops into its place from this size.
constexpr float STAR_START_SCALE = 1.8f;

}  // namespace

void SettleCtrl::Declare(Settings& settings) {
    settings.Require("imgStars", imgStars);
    settings.Require("coinRoot", coinRoot);
    settings.Require("txtCoin", txtCoin);
}

void SettleCtrl::Init(int starCount, int coins) {
    // Caps the count at the images there are, which keeps FillStar's index in range.
    getStarCount_ = std::min(starCount, static_cast<int>(imgStars.size()));
    getCoinCount_ = coins;
    for (const Ref<SpriteRenderer>& star : imgStars) star->color.a = 0;
    coinRoot->SetActive(false);
    if (getStarCount_ < 1) return;

    FillStar(0);
    const std::vector<AudioClip>& clips = ProjectSetting::Get().StarFill;
    // One clip per total, not per star: two stars play clips[1]. With too few clips it stays
    // silent.
    if (std::ssize(clips) >= getStarCount_) Mavo::AudioController::Play(clips[getStarCount_ - 1]);
}

void SettleCtrl::FillStar(int index) {
    GameObject& star = imgStars[index]->Object();
    // Read before enlarging, so that the star lands on its own scale.
    const Vec2 size = star.LocalScale();
    star.SetLocalScale(size * STAR_START_SCALE);
    Tween::Scale(star, size, STAR_FILL_TIME);
    // The fade's end drives the chain, so three stars take 3 × 0.15 = 0.45 seconds before the
    // coins appear.
    Tween::Fade(*imgStars[index], 1, STAR_FILL_TIME).OnComplete(*this, [this, next = index + 1] {
        next < getStarCount_ ? FillStar(next) : ShowCoins();
    });
}

void SettleCtrl::ShowCoins() {
    if (getCoinCount_ <= 0) return;
    coinRoot->SetActive(true);
    txtCoin->text = fmt::format("X{}", getCoinCount_);
}

}  // namespace varnock
