#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/templates/event.h"
#include "engine/widgets/widget.h"

namespace varnock {

/// A value shown along its own width: a progress bar, or, when interactable, something to drag.
class Slider : public Widget {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    /// A child with a centred sprite, which is sized and placed to reach from the left end to the value.
    Ref<SpriteRenderer> fill;
    Ref<GameObject> knob;
    /// The player changed the value.
    Event onValueChanged;

    void Declare(Settings& settings) override;

private:
    void LateUpdate() override;
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
};

}  // namespace varnock
