#pragma once

#include "engine/widgets/widget.h"

namespace varnock {

/// A window onto a larger content, which is dragged, coasts and springs back at its ends. Everything below
/// its object is clipped to its area.
///
/// The content is not scrolled at local position zero, so put it under an object that marks where its start
/// belongs. It scrolls to positive y, or to negative x when horizontal. Code may move it at any time.
class ScrollView : public Widget {
public:
    Ref<GameObject> content;
    bool horizontal = false;
    /// The content's extent along the scroll axis. A `Layout` on the content keeps it up to date.
    float contentLength = 0;
    /// For code whose content is not scrolled at some other local position than zero.
    Vec2 origin{};

    void Declare(Settings& settings) override;
    DrawRole RoleInDrawing() const override { return DrawRole::ScrollView; }

    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity_ = 0; }

private:
    void OnDisable() override;
    void LateUpdate() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(Vec2) override { dragging_ = false; }
    void OnCancel() override { dragging_ = false; }
    bool TakesOverDrag(Vec2 distance) const override;
    bool OnWheel(float notches) override;

    /// The part of a vector that scrolls forward.
    float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
    float Offset() const { return Along(Vec2(content->LocalPosition()) - origin); }
    void SetOffset(float offset);
    float Clamped(float offset) const;

    bool dragging_ = false;
    float grip_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace varnock
