#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace varnock {

class GameObject;
class Settings;
struct Contact;

/// What drawing makes of a component. Every shown one is asked each frame, where casts would cost too much.
enum class DrawRole : std::uint8_t { None, Graphic, Widget, ScrollView, Camera, Canvas, CanvasGroup };

/// A piece of behaviour on a scene object. Its constructor and destructor must not touch the scene: templates
/// hold sleeping instances that get no callback at all.
class Component : public Entity {
public:
    using Factory = std::unique_ptr<Component> (*)();

    GameObject& Object() const { return *object_; }

    /// Names the settings and operations that templates can use. The one declaration serves loading, checking
    /// and copying. An override calls its base first.
    virtual void Declare(Settings&) {}
    /// Called once a template's settings are read. A thrown message is reported with the file and line.
    virtual void Validate() const {}
    virtual DrawRole RoleInDrawing() const { return DrawRole::None; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActive() const { return running_; }

    /// Removes this component from its object; `Object().Destroy()` removes the object.
    void Remove();

    // These end when the component is removed or its object is deactivated, and don't start on an inactive
    // object.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallEvery(float firstDelay, float period, std::function<void()> call);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active. Everything made along with it exists and has its settings.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or step.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`. The rest of the object and its children are still there.
    virtual void OnDestroy() {}

    /// Contacts of the colliders on this same object, delivered between physics sub-steps.
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnDisplayResized() {}
    /// The object went back to its `ObjectPool`.
    virtual void OnDespawned() {}
    /// The object or one above it was moved, turned, scaled or re-parented. Must not change the scene.
    virtual void OnMoved() {}

private:
    friend class GameObject;
    friend class ObjectPool;
    friend class PhysicsWorld;
    friend class Scene;

    // Override these freely. They are private because the defaults take the component off the callback's
    // list, which an override must not do by calling them.
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }

    void Wake();
    /// Sends OnEnable or OnDisable if the flags now call for it.
    void RefreshRunning();
    void SayGoodbye();

    GameObject* object_ = nullptr;
    Factory factory_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool leaving_ = false;
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace varnock
