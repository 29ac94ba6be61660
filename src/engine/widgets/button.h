#pragma once

#include "engine/draw/sprite.h"
#include "engine/templates/event.h"
#include "engine/widgets/widget.h"

namespace varnock {

/// Fires when a press that began on it is released on it.
class Button : public Widget {
public:
    Event onClick;
    /// When false it still catches presses, but does nothing.
    bool interactable = true;
    /// While pressed, the object's SpriteRenderer shows this and `content` sinks. Without it the object
    /// shrinks a little instead.
    Sprite pressedSprite;
    Ref<GameObject> content;

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void OnDisable() override { ShowPressed(false); }
    void OnPress(Vec2) override { ShowPressed(interactable); }
    void OnRelease(Vec2 point) override;
    void OnCancel() override { ShowPressed(false); }
    void ShowPressed(bool pressed);

    bool pressed_ = false;
    Sprite releasedSprite_;
    Vec2 releasedScale_{1};
};

}  // namespace varnock
