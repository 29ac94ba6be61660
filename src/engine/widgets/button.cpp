/*
 * Turns a press and release into one click and shows the pressed look in between. The pointer
 * callbacks and OnDisable go through ShowPressed, which swaps the look and keeps what it needs to
 * undo it.
 */
#include "engine/widgets/button.h"

#include "engine/draw/sprite_renderer.h"

namespace varnock {
namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr float PRESSED_DROP = 4;

}  // namespace

void Button::Declare(Settings& settings) {
    Widget::Declare(settings);
    settings.Add("onClick", onClick);
    settings.Add("interactable", interactable);
    settings.Add("pressedSprite", pressedSprite);
    settings.Add("content", content);
}

void Button::Validate() const {
    Widget::Validate();
    if (pressedSprite && !Object().GetComponent<SpriteRenderer>()) {
        throw ContentError("a button with a pressed sprite needs a SpriteRenderer");
    }
}

void Button::OnRelease(Vec2 point) {
    // Read before ShowPressed(false) clears it. It is false when the press came while the button
    // was not interactable.
    const bool wasPressed = pressed_;
    ShowPressed(false);
    if (wasPressed && interactable && Contains(point)) onClick.Invoke();
}

void Button::ShowPressed(bool pressed) {
    // A repeated call changes nothing, so content, which moves by a relative step, can't sink or
    // rise twice.
    if (pressed == std::exchange(pressed_, pressed)) return;
    if (content) content->SetLocalY(content->LocalPosition().y + (pressed ? -PRESSED_DROP : PRESSED_DROP));

    // Whatever changed the look during the press has the last word.
    if (pressedSprite) {
        Sprite& shown = Object().GetComponent<SpriteRenderer>()->sprite;
        if (pressed) releasedSprite_ = std::exchange(shown, pressedSprite);
        if (!pressed && shown == pressedSprite) shown = releasedSprite_;
    } else if (pressed) {
        releasedScale_ = Object().LocalScale();
        // A scale of 2 becomes 1.9; on release 2 returns only if the scale is still 1.9.
        Object().SetLocalScale(releasedScale_ * PRESSED_SCALE);
    } else if (Object().LocalScale() == releasedScale_ * PRESSED_SCALE) {
        Object().SetLocalScale(releasedScale_);
    }
}

}  // namespace varnock
