/*
 * Walks the tree of active objects and gathers the graphics, widgets and cameras to draw. Each
 * object gets its own copy of the DrawItem, so pose, alpha, clip, canvas and interactability build
 * up along a branch without reaching its siblings. Once the walk is done, the lists are sorted.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"

namespace varnock {
namespace {

/// Takes in the components that affect their object and all below it.
void Inherit(DrawItem& item, const Component& component) {
    if (component.RoleInDrawing() == DrawRole::Canvas) {
        const auto& canvas = static_cast<const Canvas&>(component);
        item.canvas = &canvas;
        // Input can only be switched off on the way down, never on again. A canvas without an
        // acceptsInput callback leaves it as it was.
        item.interactable = item.interactable && (!canvas.acceptsInput || canvas.acceptsInput());
    } else if (component.RoleInDrawing() == DrawRole::CanvasGroup) {
        const auto& group = static_cast<const CanvasGroup&>(component);
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        item.alpha *= group.alpha;
        item.interactable = item.interactable && group.interactable;
    }
}

/// Its shown graphics, widgets and cameras go into the list.
void Add(const DrawItem& item, DrawList& list) {
    switch (item.component->RoleInDrawing()) {
        case DrawRole::Graphic: return list.graphics.push_back(item);
        case DrawRole::Widget:
        case DrawRole::ScrollView: return list.widgets.push_back(item);
        case DrawRole::Camera: return list.cameras.push_back(static_cast<const Camera*>(item.component));
        default: return;
    }
}

/// A scroll view clips what is below its object, whether or not it is enabled.
const ScrollView* ScrollViewOf(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->RoleInDrawing() == DrawRole::ScrollView)
            return static_cast<const ScrollView*>(component.get());
    }
    return nullptr;
}

void Collect(const GameObject& object, DrawItem item, DrawList& list) {
    item.pose = item.pose.Child(object.LocalPose());
    // Eases the object between physics steps: a quarter into the next step, three quarters of the
    // lag still apply. Its z is a rotation, not a depth. Children start from the shifted pose and
    // so move along.
    const Vec3 lag = object.StepLag() * (1 - Time::StepFraction());
    item.pose.position += Vec3(Vec2(lag), 0);
    item.pose.rotation += lag.z;

    // A pass of its own, so that a canvas or group also affects components listed before it on the
    // same object.
    for (const auto& component : object.Components()) {
        if (component->IsActive()) Inherit(item, *component);
    }
    item.depth = item.pose.position.z + (item.canvas && item.pose.IsInterface() ? item.canvas->depth : 0);

    for (const auto& component : object.Components()) {
        if (!component->IsActive()) continue;
        item.component = component.get();
        Add(item, list);
    }

    // Follows the object's own components, so the view clips its children but not itself.
    // Intersecting means that a nested view can only narrow the clip.
    if (const ScrollView* view = ScrollViewOf(object)) {
        const Rect bounds = view->Bounds();
        item.clip = item.clip.Intersection({Display::ToPixels(bounds.min), Display::ToPixels(bounds.max)});
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (object.Child(index).IsActiveInHierarchy()) Collect(object.Child(index), item, list);
    }
}

}  // namespace

DrawList DrawList::OfScene() {
    DrawList list;
    Collect(Scene::Top(), {.clip = {{}, Display::Size()}}, list);
    std::ranges::stable_sort(list.cameras, {}, &Camera::order);
    for (auto* items : {&list.graphics, &list.widgets}) {
        // Largest depth first. Being stable, the sort keeps tree order at equal depth, with
        // parents ahead of their children.
        std::ranges::stable_sort(*items, std::greater{}, &DrawItem::depth);
    }
    return list;
}

}  // namespace varnock
