/*
 * Finds the widget under the pointer and leads one gesture at a time through its callbacks.
 * DispatchPointer picks the target on a press and keeps it in pressed, so later moves and the
 * release reach it even when the pointer has left its area. Drag may hand the gesture to an
 * enclosing widget. Hit tests use the scene's draw list, so what is in front there is also what
 * gets hit.
 */
#include "engine/widgets/widget.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

Ref<Widget> pressed;
// Where the gesture began, in logical units; Drag measures its distance from here.
Vec2 pressPoint{};

std::optional<DrawItem> FrontItemAt(Vec2 point) {
    const DrawList list = DrawList::OfScene();
    const auto front = std::find_if(list.widgets.rbegin(), list.widgets.rend(), [&](const DrawItem& item) {
        return item.clip.Contains(Display::ToPixels(point)) &&
               static_cast<Widget*>(item.component)->Contains(point);
    });
    return front == list.widgets.rend() ? std::nullopt : std::optional(*front);
}

// Also false for a widget that is no longer in the draw list, so a release then becomes a cancel.
bool IsListening(const Widget& widget) {
    return std::ranges::any_of(DrawList::OfScene().widgets, [&](const DrawItem& item) {
        return item.component == &widget && item.interactable;
    });
}

Ref<Widget> Enclosing(const Widget& widget) {
    // Starts at the parent so that the search can't return the widget itself, which would keep the
    // loops over enclosing widgets from ending.
    const Ref<GameObject> parent = widget.Object().Parent();
    return parent ? parent->GetComponentInParent<Widget>() : nullptr;
}

}  // namespace

void Widget::Declare(Settings& settings) {
    settings.Add("size", size);
}

void Widget::Validate() const {
    if (size == Vec2(0) && !Object().GetComponent<Graphic>())
        throw ContentError("a widget needs a size or a graphic");
}

Rect Widget::LocalBounds() const {
    const Ref<Graphic> graphic = Object().GetComponent<Graphic>();
    return size == Vec2(0) && graphic ? graphic->LocalBounds() : Rect::Around({}, size);
}

bool Widget::Contains(Vec2 point) const {
    const Pose& pose = Object().WorldPose();
    // A zero scale has no inverse, so it is ruled out before the point is converted.
    return pose.scale.x != 0 && pose.scale.y != 0 && LocalBounds().Contains(pose.WorldToPicture(point));
}

Ref<Widget> Widget::At(Vec2 point) {
    const std::optional<DrawItem> item = FrontItemAt(point);
    // A deaf front widget gives nothing rather than letting the press through to one behind it.
    return item && item->interactable ? static_cast<Widget*>(item->component) : nullptr;
}

void Widget::DispatchPointer() {
    const Vec2 point = Display::ToLogical(Input::Pointer());
    // pressed is emptied before the callback, so the gesture is already over when OnCancel runs.
    if (pressed && Input::PointerCancelled()) std::exchange(pressed, nullptr)->OnCancel();
    if (Input::PointerWentDown()) {
        pressed = At(point);
        pressPoint = point;
        // Taken only when a widget was hit; other presses stay for the rest of the game.
        if (pressed) Input::TakePointer();
        if (pressed) pressed->OnPress(point);
    }
    if (pressed && Input::PointerMoved()) Drag(point);
    if (pressed && Input::PointerWentUp()) {
        Widget& widget = *std::exchange(pressed, nullptr);
        IsListening(widget) ? widget.OnRelease(point) : widget.OnCancel();
    }
    if (Input::Wheel() == 0) return;
    // The wheel needs no press: it goes outwards from the widget under the pointer until one
    // answers true.
    for (Ref<Widget> widget = At(point); widget && !widget->OnWheel(Input::Wheel());)
        widget = Enclosing(*widget);
}

void Widget::Drag(Vec2 point) {
    const Vec2 distance = (point - pressPoint) / Display::LogicalPerPictureUnit();
    // The pressed widget is asked first, then outwards. For a button in a ScrollView, a move past
    // the threshold cancels the button, so it doesn't click, and the view scrolls from then on.
    for (Ref<Widget> widget = pressed; widget; widget = Enclosing(*widget)) {
        if (!widget->TakesOverDrag(distance)) continue;
        if (widget != pressed) {
            std::exchange(pressed, widget)->OnCancel();
            // Given the original point, not the current one, so the new widget's drag covers the
            // whole distance moved so far.
            widget->OnPress(pressPoint);
        }
        break;
    }
    pressed->OnDrag(point);
}

}  // namespace varnock
