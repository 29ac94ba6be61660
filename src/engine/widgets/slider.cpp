/*
 * Links a value to a position along the slider's width, in both directions. LateUpdate places the
 * fill and knob from the value, so code can simply assign it, and OnDrag, which also handles
 * presses, derives the value from the pointer.
 */
#include "engine/widgets/slider.h"

namespace varnock {

void Slider::Declare(Settings& settings) {
    Widget::Declare(settings);
    settings.Add("value", value);
    settings.Add("minValue", minValue);
    settings.Add("maxValue", maxValue);
    settings.Add("interactable", interactable);
    settings.Add("fill", fill);
    settings.Add("knob", knob);
    settings.Add("onValueChanged", onValueChanged);
}

void Slider::LateUpdate() {
    const Rect track = LocalBounds();
    // An empty or reversed range shows as 0 instead of dividing by it. Only the shown fraction is
    // clamped; value itself stays as it was set.
    const float fraction =
        maxValue > minValue ? glm::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
    const float length = track.Size().x * fraction;
    if (knob) knob->SetLocalX(track.min.x + length);
    if (!fill) return;
    fill->SetEnabled(length > 0);
    fill->size.x = length;
    // The sprite is centred, so it sits at half its length: a track from -100 to 100 at a quarter
    // gives length 50 and centre -75.
    fill->Object().SetLocalX(track.min.x + length / 2);
}

void Slider::OnDrag(Vec2 point) {
    if (!interactable) return;
    const Rect track = LocalBounds();
    const float fraction = (Object().WorldPose().WorldToPicture(point).x - track.min.x) / track.Size().x;
    const float dragged = glm::mix(minValue, maxValue, glm::clamp(fraction, 0.0f, 1.0f));
    // Stores the new value before the event, which is skipped when nothing changed.
    if (dragged != std::exchange(value, dragged)) onValueChanged.Invoke();
}

}  // namespace varnock
