/*
 * Implements the buttons that are drawn with pictures of their own, and differ in when they fire.
 * The icon and fade buttons take the press and release handling of ZoPressButton, while the flat
 * and radio buttons act on the press itself. All but the icon button measure their hit box from a
 * sprite through IsInBox.
 */
#include "framework/buttons/picture_buttons.h"

#include "engine/templates/settings.h"
#include "framework/utils.h"

namespace varnock {
namespace {

constexpr float ICON_REACH = 100;
constexpr float PRESSED_BRIGHTNESS = 0.5f;
constexpr std::uint32_t SELECTED_TAB_COLOR = 0x5E5862;

// Validate calls this for its exception alone, so a missing sprite is reported there and not at
// the first press.
SpriteRenderer& PictureOf(const Component& button) {
    const Ref<SpriteRenderer> picture = button.Object().GetComponent<SpriteRenderer>();
    if (!picture) throw ContentError("this button needs a SpriteRenderer on its own object");
    return *picture;
}

}  // namespace

void ZoButtonIcon::Declare(Settings& settings) {
    ZoPressButton::Declare(settings);
    settings.Require("icon", icon);
}

// The limits are exclusive and ignore the hit zone scales: with the centre at x = 300, presses
// from just above 200 to just below 400 count.
bool ZoButtonIcon::HitTestSmart(float x, float y) const {
    const Vec3 centre = Object().Position();
    return AcceptsInput() && std::abs(x - centre.x) < ICON_REACH && std::abs(y - centre.y) < ICON_REACH;
}

void ZoFadeButton::Validate() const {
    PictureOf(*this);
}

void ZoFadeButton::Select(bool pressed) {
    // The tint is multiplied, so a repeated call must change nothing. A red of 0.8 goes to 0.4
    // when pressed and back to 0.8 when released; a second press factor would leave it at 0.2.
    if (pressed == selected) return;
    selected = pressed;
    // A factor, so that the sprite keeps its own tint and any fade that is running.
    PictureOf(*this).color *= Color(Vec3(pressed ? PRESSED_BRIGHTNESS : 1 / PRESSED_BRIGHTNESS), 1);
}

bool ZoFadeButton::HitTestSmart(float x, float y) const {
    return IsInBox(PictureOf(*this), 1, {x, y});
}

void ZoFadeButton::OnReleasedInside() {
    // The look is restored before the handler runs, because the handler may destroy the button.
    // The later Select(false) in OnMouseUp then finds nothing to do.
    Select(false);
    Fire();
}

void ZoFlatButton::Validate() const {
    PictureOf(*this);
}

bool ZoFlatButton::OnMouseDown(float x, float y) {
    if (!HitTestSmart(x, y)) return false;
    PlayClick();
    // Last, since the handler may pop the screen; no member is touched after it.
    Fire();
    return true;
}

bool ZoFlatButton::HitTestSmart(float x, float y) const {
    return IsInBox(PictureOf(*this), 1, {x, y});
}

void ZoRadioButton::Declare(Settings& settings) {
    ZoButtonBase::Declare(settings);
    settings.Require("stateSelected", stateSelected);
    settings.Require("stateDeselected", stateDeselected);
    settings.Require("text", text);
}

bool ZoRadioButton::OnMouseDown(float x, float y) {
    if (!HitTestSmart(x, y)) return false;
    // A press on the selected tab is still taken, but does not fire. The look stays as it is until
    // the owner calls Select.
    if (!selected_) Fire();
    return true;
}

bool ZoRadioButton::HitTestSmart(float x, float y) const {
    // The selected sprite gives the box in both states, so the hit area does not change with the
    // look.
    return AcceptsInput() && IsInBox(*stateSelected, 0.5f, {x, y});
}

void ZoRadioButton::Select(bool selected) {
    selected_ = selected;
    stateSelected->SetEnabled(selected);
    stateDeselected->SetEnabled(!selected);
    text->color = selected ? Utils::ToRgbColor(SELECTED_TAB_COLOR) : WHITE;
}

}  // namespace varnock
