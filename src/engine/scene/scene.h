#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/game_object.h"

namespace varnock {

/// The one running scene, which owns every object.
class Scene {
public:
    /// Raised before the old scene's objects are destroyed.
    static inline Signal<> unloading;
    /// Raised with the scene's name when its objects are awake, before their first frame.
    static inline Signal<const std::string&> loaded;

    /// Replaces the scene by the children of the template "scenes/NAME" before the next frame. A scene that
    /// fails to load is logged and leaves the present one running.
    static void Load(std::string name);
    static const std::string& Name();

    // These see only objects that are active in the hierarchy.
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    template <class T>
    static Ref<T> FindComponent() {
        for (const Ref<T>& match : Top().GetComponentsInChildren<T>()) {
            if (match->Object().IsActiveInHierarchy()) return match;
        }
        return {};
    }

    /// The hidden parent of the top objects.
    static GameObject& Top();

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    static void QueueStart(Component& component);
    static void Bury(std::unique_ptr<Entity> destroyed);

    static void LoadIfAsked();
    static void StartNewComponents();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyResized();
    static void FreeDestroyed();
    static void DestroyEverything();

    static void Tick(std::vector<Ref<Component>>& list, void (Component::*callback)(),
                     bool Component::*wanted);
    static void Notify(const std::function<void(Component&)>& notice);
};

}  // namespace varnock
