/*
 * Positions and scales are computed and set in one step here, without a Tween.
 * ZoAnimatorTextScaleOrganizer reads the scales that its texts have at that moment, so whatever
 * fits them to their widths has to run before it.
 */
#include "framework/tweens/placement_tweens.h"

#include "engine/core/display.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/tweens/own_graphic.h"

namespace varnock {
namespace {

// The starting value for the search for the smallest scale, and so also the upper limit of the
// result.
constexpr float LARGEST_TEXT_SCALE = 1000;

void Stretch(const Component& tween, Vec2 size) {
    const Ref<SpriteRenderer> sprite = OwnSprite(tween);
    if (!sprite) return;
    tween.Object().SetLocalPosition(Vec2());
    const Vec2 own = sprite->UnscaledSize();
    // Each axis is scaled by itself, so proportions may change: 100 by 50 stretched to 200 by 200
    // gets the scales 2 and 4. Dividing by the unscaled size lets a repeated call give the same
    // result, and a sprite without a size is skipped to avoid dividing by zero.
    if (own.x > 0 && own.y > 0) tween.Object().SetLocalScale(size / own);
}

}  // namespace

void ZoAnimatorEdgeSticker::Declare(Settings& settings) {
    settings.Add("top", top);
}

void ZoAnimatorEdgeSticker::MoveInwards(float share) {
    Object().SetLocalY(Object().LocalPosition().y + Constants::H_DIFF * (top ? share : -share));
}

void ZoAnimatorStretcher::Declare(Settings& settings) {
    settings.Add("width", width);
    settings.Add("height", height);
}

void ZoAnimatorStretcher::Run() {
    Stretch(*this, {width, height});
}

void ZoAnimatorFullscreenStretcher::Run() {
    Stretch(*this, Display::LOGICAL_SIZE);
}

void ZoAnimatorTextScaleOrganizer::Declare(Settings& settings) {
    settings.Add("allTexts", allTexts);
}

void ZoAnimatorTextScaleOrganizer::Run() {
    float smallest = LARGEST_TEXT_SCALE;
    for (const Ref<Text>& text : allTexts) smallest = std::min(smallest, text->Object().LocalScale().x);
    for (const Ref<Text>& text : allTexts) text->Object().SetLocalScale(smallest);
}

}  // namespace varnock
