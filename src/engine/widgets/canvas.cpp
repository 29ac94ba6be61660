/*
 * Sets up the canvas components and routes the back key. DispatchBackKey goes through the scene's
 * draw list from its end and invokes onBack on the first canvas found that binds it.
 */
#include "engine/widgets/canvas.h"

#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/templates/settings.h"

namespace varnock {

void Canvas::Declare(Settings& settings) {
    settings.Add("depth", depth);
    settings.Add("camera", camera);
    settings.Add("onBack", onBack);
}

void Canvas::DispatchBackKey() {
    if (!Input::WentDown(Key::Back)) return;
    const DrawList list = DrawList::OfScene();
    const auto front = std::find_if(list.widgets.rbegin(), list.widgets.rend(), [](const DrawItem& item) {
        return item.canvas && item.canvas->onBack.IsBound();
    });
    if (front == list.widgets.rend()) return;
    // The key is taken only once a canvas is found; otherwise it stays for other readers.
    Input::TakeKey(Key::Back);
    front->canvas->onBack.Invoke();
}

void Canvas::Awake() {
    // A space that the object names itself is kept.
    if (Object().LocalPose().space == Space::inherited) Object().SetSpace(Space::logical);
}

void CanvasGroup::Declare(Settings& settings) {
    settings.Add("alpha", alpha);
    settings.Add("interactable", interactable);
}

}  // namespace varnock
