/*
 * Implements buttons with an up and a down sprite that carry something on top: an object, an icon,
 * a label or a challenge cell. Pressing and firing stay in the base classes; the code here places
 * the content, moves it with the press, and resets cells when they are despawned.
 */
#include "framework/buttons/up_down_buttons.h"

#include "engine/templates/settings.h"

namespace varnock {
namespace {

constexpr float ICON_SINK = 3;
constexpr float SWIPE_DISTANCE = 30;
const Color COMPLETED_TINT{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void ZoButtonUpDownContainer::Declare(Settings& settings) {
    ZoUpDownButton::Declare(settings);
    settings.Require("icon", icon);
}

void ZoButtonUpDownContainer::Init() {
    icon->SetLocalZ(ICON_Z);
    Select(false);
}

void ZoButtonUpDownIcon::Declare(Settings& settings) {
    ZoUpDownButton::Declare(settings);
    settings.Add("icon", icon);
}

void ZoButtonUpDownIcon::Init() {
    // The rest position must be stored before Select, which places the icon from it. The
    // template's x and y are kept and its depth is replaced.
    if (icon) iconUpOffset_ = Vec3(Vec2(icon->Object().LocalPosition()), ICON_Z);
    Select(false);
}

void ZoButtonUpDownIcon::Select(bool pressed) {
    ZoUpDownButton::Select(pressed);
    // Counted from the rest position, so repeated calls do not add up: an icon resting at y = 10
    // is at 7 while pressed.
    if (icon) icon->Object().SetLocalPosition(iconUpOffset_ - Vec3(0, pressed ? ICON_SINK : 0, 0));
}

void ZoButtonUpDownText::Declare(Settings& settings) {
    ZoUpDownButton::Declare(settings);
    settings.Require("icon", icon);
}

void ZoButtonUpDownText::Validate() const {
    // The icon is tested first because Label() looks inside it.
    if (!icon || !Label()) throw ContentError("a text button's icon needs a Text");
}

void ZoButtonChallenge::Declare(Settings& settings) {
    ZoButtonUpDownContainer::Declare(settings);
    settings.Require("lockIcon", lockIcon);
    settings.Require("checkMark", checkMark);
    settings.Require("text", text);
}

bool ZoButtonChallenge::OnMouseDown(float x, float y) {
    if (!ZoButtonUpDownContainer::OnMouseDown(x, y)) return false;
    mouseDownX_ = x;
    return true;
}

bool ZoButtonChallenge::OnMouseMove(float x, float) {
    // Dropping the selection is what cancels the press, as OnMouseUp ignores a button that is not
    // selected. From x = 100, moving to 130 keeps the press and 131 cancels it.
    if (std::abs(x - mouseDownX_) > SWIPE_DISTANCE) Select(false);
    return false;
}

void ZoButtonChallenge::OnDespawned() {
    lockIcon->SetActive(false);
    icon->SetActive(true);
    checkMark->SetEnabled(false);
    stateUp->color = stateDown->color = WHITE;
}

void ZoButtonChallenge::SetCompleted() {
    // Both sprites are tinted, so the grey stays while the cell is pressed.
    stateUp->color = stateDown->color = COMPLETED_TINT;
    checkMark->SetEnabled(true);
}

void ZoButtonChallenge::SetLocked() {
    lockIcon->SetActive(true);
    icon->SetActive(false);
}

}  // namespace varnock
