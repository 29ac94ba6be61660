#pragma once

#include <optional>

#include "engine/draw/bitmap.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/layers.h"

namespace varnock::Mavo {

/// A scratch card on the field: dragging over its collider paints its sprite away. It paints a copy, so the
/// next card is clean.
class ScratchDrawable : public Component {
public:
    Color Pen_Colour{1, 1, 1, 0};
    /// Half the brush's side, in pixels.
    int Pen_Width = 20;
    LayerMask Drawing_Layers;

    void Declare(Settings& settings) override;
    void Validate() const override;

    /// Paints a square that reaches `width` pixels from the centre. Pixels count from the bottom left.
    void ColourPixels(Vec2 center, int width, Color colour);

private:
    void Awake() override;
    void Update() override;

    void PaintAt(Vec2 worldPoint);
    void MarkSquare(Vec2 center, int width, Color colour);
    void Upload() { renderer_->sprite = Sprite::FromBitmap(cur_colors); }

    Ref<SpriteRenderer> renderer_;
    Bitmap cur_colors;
    std::optional<Vec2> previous_drag_position;
    bool mouse_was_previously_held_down = false;
    bool no_drawing_on_current_drag = false;
};

}  // namespace varnock::Mavo
