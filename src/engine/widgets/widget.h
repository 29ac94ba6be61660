#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

/// Something on the interface layer that takes the pointer. The front one under a press gets the whole
/// gesture. A plain `Widget` only keeps presses from what lies behind it, as a panel or a dimming sheet
/// should. Points are in logical units.
class Widget : public Component {
public:
    /// Its area, centred on the object; when zero, that of the object's graphic.
    Vec2 size{};

    void Declare(Settings& settings) override;
    void Validate() const override;
    DrawRole RoleInDrawing() const override { return DrawRole::Widget; }

    Rect LocalBounds() const;
    Rect Bounds() const { return Object().WorldPose().PictureToWorld(LocalBounds()); }
    bool Contains(Vec2 point) const;

    /// The widget that a press there would reach. Empty when there is none, or when the front one is deaf.
    static Ref<Widget> At(Vec2 point);
    /// The frame loop's call, before anything else sees the pointer.
    static void DispatchPointer();

protected:
    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnRelease(Vec2) {}
    /// The gesture went to a widget above this one, or this one went deaf.
    virtual void OnCancel() {}
    /// Lets a widget take over a gesture that began on one below it, once it has moved this far.
    virtual bool TakesOverDrag(Vec2 /*distance*/) const { return false; }
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    static void Drag(Vec2 point);
};

}  // namespace varnock
