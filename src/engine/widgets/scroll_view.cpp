/*
 * Scrolls by moving the content's local position; the offset is read back from there, so moves by
 * other code count. The pointer callbacks set the offset directly, while LateUpdate measures the
 * speed of a drag and, after it, coasts or springs back. A release keeps the velocity, which is
 * what makes the content coast.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/templates/settings.h"
#include "engine/widgets/layout.h"

namespace varnock {
namespace {

constexpr float DRAG_THRESHOLD = 16;
constexpr float OVERSCROLL_GIVE = 0.35f;
constexpr float WHEEL_STEP = 120;
constexpr float REST_SPEED = 5;
// Rates per second.
constexpr float COAST_DECAY = 2.5f;
constexpr float SPRING_BACK = 14;
constexpr float SPEED_SMOOTHING = 20;

}  // namespace

void ScrollView::Declare(Settings& settings) {
    Widget::Declare(settings);
    settings.Require("content", content);
    settings.Add("horizontal", horizontal);
    settings.Add("contentLength", contentLength);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::SetOffset(float offset) {
    horizontal ? content->SetLocalX(origin.x - offset) : content->SetLocalY(origin.y + offset);
}

float ScrollView::Clamped(float offset) const {
    // Content 1000 long in a window of 400 scrolls from 0 to 600. Content shorter than the window
    // stays at 0.
    return std::clamp(offset, 0.0f, std::max(0.0f, contentLength - std::abs(Along(LocalBounds().Size()))));
}

bool ScrollView::TakesOverDrag(Vec2 distance) const {
    return std::abs(Along(distance)) > DRAG_THRESHOLD;
}

void ScrollView::OnPress(Vec2 point) {
    dragging_ = true;
    StopMovement();
    // Keeps the content under the pointer: pressed at 50 along the axis with offset 200, the grip
    // is 150, so a drag to 80 asks for 230.
    grip_ = Offset() - Along(Object().WorldPose().ToLocal(point));
}

void ScrollView::OnDrag(Vec2 point) {
    const float wanted = grip_ + Along(Object().WorldPose().ToLocal(point));
    // Past an end only a part of the way is given: a wanted offset of -100 becomes -35.
    SetOffset(glm::mix(Clamped(wanted), wanted, OVERSCROLL_GIVE));
}

bool ScrollView::OnWheel(float notches) {
    StopMovement();
    SetOffset(Clamped(Offset() - notches * WHEEL_STEP));
    // True even at an end, so Widget::DispatchPointer does not offer the wheel to an enclosing
    // widget.
    return true;
}

void ScrollView::LateUpdate() {
    const float dt = Time::RealDelta();
    // The speed below is divided by dt.
    if (!content || dt <= 0) return;
    if (const Ref<Layout> layout = content->GetComponent<Layout>())
        contentLength = std::abs(Along(layout->Extent()));

    const float offset = Offset();
    const float beyond = offset - Clamped(offset);
    if (dragging_) {
        // The weight of the old speed depends on dt, so the smoothing keeps its pace at different
        // frame rates.
        velocity_ = glm::mix((offset - lastOffset_) / dt, velocity_, std::exp(-SPEED_SMOOTHING * dt));
    } else if (beyond != 0) {
        StopMovement();
        // The last unit is snapped, as the decay alone would only creep towards the end.
        SetOffset(Clamped(offset) + (std::abs(beyond) < 1 ? 0 : beyond * std::exp(-SPRING_BACK * dt)));
    } else if (std::abs(velocity_) > REST_SPEED) {
        velocity_ *= std::exp(-COAST_DECAY * dt);
        SetOffset(offset + velocity_ * dt);
    }
    lastOffset_ = Offset();
}

}  // namespace varnock
