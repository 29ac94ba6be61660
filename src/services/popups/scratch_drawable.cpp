/*
 * Turns pointer drags into painted squares on a bitmap taken from the sprite. Update decides
 * whether the current drag may draw, PaintAt converts the point to pixels and joins it to the
 * previous one, and MarkSquare writes into cur_colors. Nothing is visible until Upload makes a new
 * sprite from that bitmap.
 */
#include "services/popups/scratch_drawable.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/templates/settings.h"

namespace varnock::Mavo {

void ScratchDrawable::Declare(Settings& settings) {
    settings.Add("Pen_Colour", Pen_Colour);
    settings.Add("Pen_Width", Pen_Width);
    settings.Add("Drawing_Layers", Drawing_Layers);
}

void ScratchDrawable::Validate() const {
    const Ref<SpriteRenderer> renderer = Object().GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) throw ContentError("a scratch card needs a sprite");
}

void ScratchDrawable::Awake() {
    renderer_ = Object().GetComponent<SpriteRenderer>();
    cur_colors = renderer_->sprite.Pixels();
    renderer_->size = renderer_->LocalBounds().Size();
}

void ScratchDrawable::Update() {
    const bool held = Input::PointerHeld();
    const bool wasHeld = std::exchange(mouse_was_previously_held_down, held);
    if (!held) no_drawing_on_current_drag = false;

    const Ref<Camera> camera = Camera::Main();
    if (held && !no_drawing_on_current_drag && camera) {
        const Vec2 point = camera->ScreenToWorld(Input::Pointer());
        if (!Input::PointerTaken() && Physics::OverlapPoint(point, Drawing_Layers)) return PaintAt(point);
        // A press that begins off the card, or on something that takes the pointer, is ignored
        // until release. A drag that began on the card and slipped off may resume when it returns.
        no_drawing_on_current_drag = !wasHeld;
    }
    // Forgetting the last point keeps a resumed drag from drawing a line across the gap.
    previous_drag_position.reset();
}

void ScratchDrawable::PaintAt(Vec2 worldPoint) {
    const Rect box = renderer_->LocalBounds();
    const Vec2 fraction = (Object().WorldPose().WorldToPicture(worldPoint) - box.min) / box.Size();
    // On a picture of 400 by 200 pixels, the fraction (0.25, 0.5) becomes pixel (100, 100).
    const Vec2 centre = glm::roundEven(fraction * Vec2(cur_colors.width, cur_colors.height));
    // A pointer resting on the same pixel costs no new sprite.
    if (previous_drag_position == centre) return;

    const Vec2 from = previous_drag_position.value_or(centre);
    const float length = glm::distance(from, centre);
    // One square per pixel of distance leaves no holes in a fast stroke. From (0, 0) to (3, 0) it
    // marks x at 0, 1 and 2, and the call below adds 3. A first touch has length 0 and skips the
    // loop, so nothing is divided by zero.
    for (float along = 0; along < length; ++along)
        MarkSquare(glm::mix(from, centre, along / length), Pen_Width, Pen_Colour);
    // The only upload of the stroke, after all its squares are marked.
    ColourPixels(centre, Pen_Width, Pen_Colour);
    previous_drag_position = centre;
}

void ScratchDrawable::ColourPixels(Vec2 center, int width, Color colour) {
    MarkSquare(center, width, colour);
    Upload();
}

void ScratchDrawable::MarkSquare(Vec2 center, int width, Color colour) {
    const Pixel pixel(glm::clamp(colour, 0.0f, 1.0f) * 255.0f);
    // Both ends are included, so a width of 20 around 100 covers 80 to 120. Clamping to the
    // picture cuts squares at the edge, and one wholly outside gives an empty range.
    const glm::ivec2 low = glm::max(glm::ivec2(center) - width, 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(center) + width, glm::ivec2(cur_colors.width, cur_colors.height) - 1);
    for (int y = low.y; y <= high.y; ++y) {
        // Bitmap rows run from the top while y counts from the bottom, so in a picture 200 high y
        // = 0 is row 199. The pixel is replaced, not blended, which lets a transparent pen erase.
        for (int x = low.x; x <= high.x; ++x) cur_colors.At(x, cur_colors.height - 1 - y) = pixel;
    }
}

}  // namespace varnock::Mavo
