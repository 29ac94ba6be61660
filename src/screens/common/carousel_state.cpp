/*
 * Scrolls a strip of icons by moving their one parent, `layer`: icon i sits at i times the spacing
 * inside it, so a layer at minus that distance brings icon i to the middle. A subclass calls
 * AddIcon for each icon and then ShowStrip, and input counts only once the run-in has ended. A
 * drag sets the layer's x directly; its release either starts a glide to the current icon or
 * leaves a speed for UpdateLogic to spend in Coast. OnUpdateLayerPos then clamps the strip and
 * derives the current icon from its position, which decides the buttons and the icon to enlarge.
 */
#include "screens/common/carousel_state.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "screens/common/leaving.h"
#include "screens/main_menu/main_menu_state.h"

namespace varnock {
namespace {

constexpr float INTRO_DELAY = 0.4f;
constexpr float CLOSING_FADE_TIME = 0.35f;
constexpr float GLIDE_TIME = 0.8f;

// In logical units a second.
constexpr float FLING_GAIN = 2.5f;
constexpr float MAX_SPEED = 2000;
/// Below this the strip stops at the next icon.
constexpr float MIN_SPEED = 350;
/// It gets no slower than this on its way there.
constexpr float CRAWL_SPEED = 315;
// Slowing from MAX_SPEED to MIN_SPEED takes (2000 - 350) / 2500 = 0.66 s.
constexpr float DECELERATION = 2500;

}  // namespace

void CarouselState::Declare(Settings& settings) {
    ZoSwipableGameState::Declare(settings);
    settings.Require("allContainer", allContainer);
    settings.Require("layer", layer);
    settings.Require("buttonPlay", buttonPlay);
    settings.Require("buttonLock", buttonLock);
    settings.Require("buttonBack", buttonBack);
    settings.Operation("SetCurrentBall", this, &CarouselState::SetCurrentBall);
}

GameObject& CarouselState::AddIcon(bool unlocked) {
    GameObject& icon = GameObject::Create("icon", layer);
    icon.SetSpace(Space::picture);
    icon.SetLocalX(-PlaceOf(static_cast<int>(icons_.size())));
    icon.SetLocalScale(measures_.minBallScale);
    icons_.push_back({icon, unlocked});
    return icon;
}

// Needs at least one icon, as the clamp's upper bound would otherwise be -1, below its lower one.
// The pictures must be on the icons by now too, or they miss the fade-in.
void CarouselState::ShowStrip(int current, bool fromLeft) {
    // The number comes from the save file.
    currentIcon_ = std::clamp(current, 0, static_cast<int>(icons_.size()) - 1);
    // Set at once, because ResizeIcons doesn't run before the strip is live.
    icons_[currentIcon_].object->SetLocalScale(measures_.maxBallScale);
    for (const Icon& icon : icons_) {
        for (const Ref<SpriteRenderer>& picture : icon.object->GetComponentsInChildren<SpriteRenderer>()) {
            picture->color.a = 0;
            Tween::Fade(*picture, 1, INTRO_TIME).SetDelay(INTRO_DELAY);
        }
    }
    // For icon 2 with a spacing of 250 and an offset of 1500, a strip from the left runs from
    // -2000 to -500.
    layer->SetLocalX(PlaceOf(currentIcon_) + (fromLeft ? -measures_.introOffset : measures_.introOffset));
    // Until `showing_` drops, UpdateLogic leaves the layer alone; OnUpdateLayerPos would clamp a
    // start outside the strip's range.
    Tween::LocalMoveX(*layer, PlaceOf(currentIcon_), INTRO_TIME)
        .SetDelay(INTRO_DELAY)
        .OnComplete(*this, [this] { showing_ = false; });

    buttonPlay->SetHandler([this] { OnPlayTouch(); });
    buttonBack->SetHandler([this] { GoMainMenu(); });
    // SetCurrentBall refreshes the buttons only on a change, and `currentIcon_` was set here
    // without it.
    CalcButtonsVisible();
}

void CarouselState::HideStrip(float duration) {
    hidding_ = true;
    for (const Ref<SpriteRenderer>& picture : layer->GetComponentsInChildren<SpriteRenderer>()) {
        // The fade-in may still be running and would pull against this one.
        Tween::KillAll(*picture);
        Tween::Fade(*picture, 0, duration);
    }
}

bool CarouselState::OnMouseDown(float x, float y) {
    const bool taken = ZoSwipableGameState::OnMouseDown(x, y);
    if (!taken && IsStripLive()) {
        // Stops a glide, so that only the finger moves the strip.
        Tween::KillAll(*layer);
        scrolling_ = true;
        touchPoint_ = x;
        oldLayerX_ = StripX();
    }
    return taken;
}

void CarouselState::OnMouseMove(float x, float y) {
    ZoSwipableGameState::OnMouseMove(x, y);
    if (!IsStripLive()) return;
    // Measured from where the drag began, so a finger that overshoots an end by 100 has to come
    // back 100 before the strip follows again.
    if (scrolling_) layer->SetLocalX(oldLayerX_ + x - touchPoint_);
    OnUpdateLayerPos();
}

bool CarouselState::OnMouseUp(float x, float y) {
    ZoSwipableGameState::OnMouseUp(x, y);
    if (!IsStripLive()) return false;
    // Only a release that ends a drag sets a speed. A measured 120 becomes 300, too slow to coast,
    // while 1000 becomes 2500 and is capped at 2000.
    if (std::exchange(scrolling_, false))
        speedX_ = std::clamp(CalcSpeed().x * FLING_GAIN, -MAX_SPEED, MAX_SPEED);
    if (std::abs(speedX_) < MIN_SPEED) {
        speedX_ = 0;
        SetCurrentIconWithAnim(currentIcon_);
    }
    return false;
}

void CarouselState::UpdateLogic(float dt) {
    ZoSwipableGameState::UpdateLogic(dt);
    if (!IsStripLive()) return;
    // Coasting comes before the clamp: OnUpdateLayerPos zeroes the speed of a strip resting at an
    // end, so a fling from the first icon would die before it moved.
    if (!scrolling_ && speedX_ != 0) Coast(dt);
    OnUpdateLayerPos();
    ResizeIcons(dt);
}

void CarouselState::Coast(float dt) {
    // CRAWL_SPEED keeps the strip moving until it reaches an icon. It has to stay below MIN_SPEED,
    // or the stop below would never happen.
    speedX_ = std::copysign(std::max(std::abs(speedX_) - DECELERATION * dt, CRAWL_SPEED), speedX_);
    // This number changes when the strip passes an icon's place: with a spacing of 250, going from
    // -495 to -501 takes it from 2 to 3. `currentIcon_` is still the nearest icon of the last
    // update, here 2, so the strip stops at -500.
    const auto gap = [this] { return std::ceil(StripX() / -measures_.iconsDistanceX); };
    const float gapBefore = gap();
    layer->SetLocalX(StripX() + speedX_ * dt);
    if (gap() != gapBefore && std::abs(speedX_) < MIN_SPEED) {
        layer->SetLocalX(PlaceOf(currentIcon_));
        speedX_ = 0;
    }
}

void CarouselState::OnUpdateLayerPos() {
    const float end = PlaceOf(static_cast<int>(icons_.size()) - 1);
    if (StripX() >= 0 || StripX() <= end) {
        layer->SetLocalX(std::clamp(StripX(), end, 0.0f));
        speedX_ = 0;
    }
    // With a spacing of 250, x = -630 gives 2.52 and so icon 3.
    SetCurrentBall(static_cast<int>(std::nearbyint(StripX() / -measures_.iconsDistanceX)));
}

void CarouselState::ResizeIcons(float dt) {
    for (int i = 0; i < std::ssize(icons_); ++i) {
        GameObject& icon = *icons_[i].object;
        // The current icon grows and the others shrink at the same rate; with a growth of 12,
        // going from 1.1 to 3 takes about 0.16 s.
        const float step = (i == currentIcon_ ? dt : -dt) * measures_.growth;
        icon.SetLocalScale(
            std::clamp(icon.LocalScale().x + step, measures_.minBallScale, measures_.maxBallScale));
    }
}

void CarouselState::SetCurrentIconWithAnim(int i) {
    SetCurrentBall(i);
    Tween::KillAll(*layer);
    Tween::LocalMoveX(*layer, PlaceOf(i), GLIDE_TIME).SetEase(Ease::OutQuint);
}

void CarouselState::SetCurrentBall(int i) {
    if (std::exchange(currentIcon_, i) != i) CalcButtonsVisible();
}

void CarouselState::CalcButtonsVisible() {
    // SetCurrentBall can also be called from a template with any number, so the index is checked
    // here.
    if (currentIcon_ >= 0 && currentIcon_ < std::ssize(icons_)) ShowLock(!icons_[currentIcon_].unlocked);
}

void CarouselState::ShowLock(bool locked) {
    buttonLock->Object().SetActive(locked);
    buttonPlay->Object().SetActive(!locked);
}

void CarouselState::OnPlayTouch() {
    Wear(currentIcon_);
    GoMainMenu();
}

void CarouselState::GoMainMenu() {
    // From here on a drag or a coast can't change the current icon while the screen slides away.
    HideStrip(CLOSING_FADE_TIME);
    MainMenuState::ScrollBack();
    Leaving::SlideOut(*this, *allContainer, Leaving::Side::Right);
}

}  // namespace varnock
