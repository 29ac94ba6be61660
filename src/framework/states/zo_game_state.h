#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/scene/game_object.h"
#include "framework/states/zo_timer.h"

namespace varnock {

class SpriteRenderer;
class ZoGuiObject;

/// The base of every screen on `ZoStateManager`'s stack. Points are in logical units. An override of an input
/// or update hook calls the base to keep the screen's buttons and objects going.
class ZoGameState : public Component {
public:
    /// Seconds spent on top, and on the stack at all.
    float liveTime = 0;
    float forceLiveTime = 0;
    /// Optional. A press outside it acts as the back key.
    Ref<SpriteRenderer> modal;

    void Declare(Settings& settings) override;

    /// Once, inside the push, when the GUI objects are registered and the show tweens have begun.
    virtual void Init() {}
    /// Inside the pop, before `Clear`.
    virtual void Cleanup() {}
    /// Destroys the root and all below it. Whatever is running in the state may still finish its call.
    virtual void Clear();
    virtual void OnPushStateOver() {}
    virtual void OnPopStateOver() {}

    // True when a GUI object took it.
    virtual bool OnMouseDown(float x, float y);
    virtual bool OnMouseUp(float x, float y);
    virtual void OnMouseMove(float x, float y);
    /// The press will have no release, as the window went away under it.
    virtual void OnMouseCancel() {}
    virtual void OnOutsideModalTouch() { OnAndroidBackTouch(); }
    virtual void OnAndroidBackTouch() {}

    virtual void UpdateLogic(float dt);
    virtual void ForceUpdateLogic(float dt);
    virtual void LateUpdateLogic(float dt);

    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnLostFocus() {}
    virtual void OnFocus() {}

    /// Ticks a component from now on, after calling its `Init`.
    void AddGameObject(ZoGameObject& object) { Add(object, object, nullptr); }
    /// The same for a plain object, which the state then owns.
    template <std::derived_from<EmptyUpdatable> T>
    Ref<T> AddGameObject(std::unique_ptr<T> object) {
        T& added = *object;
        Add(added, added, std::move(object));
        return added;
    }
    Ref<ZoTimer> AddTimer(std::function<void()> callback, float time, int count = 1);
    /// Offers it the pointer, after those added before it.
    void AddGuiObject(ZoGuiObject& object);
    const std::vector<Ref<ZoGuiObject>>& GuiObjects() const { return gui_; }
    /// Gives the named GUI object below the state its handler.
    void SetHandler(const std::string& objectName, std::function<void()> handler);

    // While they are disabled the state gets neither the pointer nor the back key, and its widgets are deaf.
    void DisableAllButtons() { allButtonsDisabled_ = true; }
    void EnableAllButtons() { allButtonsDisabled_ = false; }
    bool IsAllButtonsDisabled() const { return allButtonsDisabled_; }
    bool IsTopState() const;

    /// Disables the buttons and, on a state with a canvas, runs every hide tween below it.
    void RunHideGuiTweens();
    static void RunHideGuiTweens(GameObject& parent);

    void CreateRoot();
    Ref<GameObject> GetRoot() const { return root_; }

    /// An instance of "prefabs/NAME" at the world's origin, under `parent` or else under the state's object.
    /// Empty, and logged, when there is no such template.
    Ref<GameObject> CreateResource(const std::string& name, Ref<GameObject> parent = {});
    /// The same for "prefabs/sprites/NAME".
    Ref<SpriteRenderer> CreateSprite(const std::string& name, Ref<GameObject> parent = {});

private:
    struct Entry {
        Ref<Entity> handle;
        /// Valid while `handle` is.
        IUpdatable* object;
        std::unique_ptr<EmptyUpdatable> owned;
    };

    void Add(Entity& handle, IUpdatable& object, std::unique_ptr<EmptyUpdatable> owned);
    void Walk(void (IUpdatable::*step)(float), float dt);
    bool Offer(bool (ZoGuiObject::*event)(float, float), float x, float y);

    std::vector<Entry> gameObjects_;
    std::vector<Ref<ZoGuiObject>> gui_;
    Ref<GameObject> root_;
    bool allButtonsDisabled_ = false;
};

}  // namespace varnock
