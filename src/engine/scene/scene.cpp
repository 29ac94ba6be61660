/*
 * Holds the running scene as a tree under one hidden object and drives its components. Load only
 * notes a name, and LoadIfAsked later swaps the contents. New components queue in toStart until
 * the next Tick, which starts them and enters them in the three update lists. Destroyed entities
 * wait in the graveyard until FreeDestroyed.
 */
#include "engine/scene/scene.h"

#include <optional>

#include "engine/core/display.h"
#include "engine/templates/parsing_ahead.h"
#include "engine/templates/template.h"

namespace varnock {
namespace {

std::string sceneName;
std::optional<std::string> askedScene;
std::vector<Ref<Component>> toStart;
std::vector<Ref<Component>> fixedUpdates;
std::vector<Ref<Component>> updates;
std::vector<Ref<Component>> lateUpdates;
std::vector<std::unique_ptr<Entity>> graveyard;

// Searches depth first, so a match deep under the first child comes before the second child
// itself. An inactive object is skipped with everything below it. The member pointer lets names
// and tags share the search.
Ref<GameObject> FindActive(GameObject& parent, std::string GameObject::*field, std::string_view value) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        GameObject& child = parent.Child(index);
        if (!child.IsActiveInHierarchy()) continue;
        if (child.*field == value) return child;
        if (const Ref<GameObject> found = FindActive(child, field, value)) return found;
    }
    return {};
}

}  // namespace

GameObject& Scene::Top() {
    static const std::unique_ptr<GameObject> top = [] {
        std::unique_ptr<GameObject> object = GameObject::CreateSleeping();
        // Set by hand, because there is no parent to take the state from, and the objects below
        // count as active only under an active parent.
        object->activeInHierarchy_ = true;
        Display::resized.Connect(*object, NotifyResized);
        return object;
    }();
    return *top;
}

// A second call before the swap replaces the name asked for first.
void Scene::Load(std::string name) {
    ParsingAhead::Begin(Template("scenes/" + name));
    askedScene = std::move(name);
}

const std::string& Scene::Name() {
    return sceneName;
}

Ref<GameObject> Scene::Find(std::string_view name) {
    return FindActive(Top(), &GameObject::name, name);
}

Ref<GameObject> Scene::FindWithTag(std::string_view tag) {
    return FindActive(Top(), &GameObject::tag, tag);
}

void Scene::LoadIfAsked() {
    if (!askedScene) return;
    // Cleared before loading, so that a scene that fails isn't tried again on the next call.
    const std::string name = *std::exchange(askedScene, std::nullopt);
    // Fetched before anything is torn down: if this throws, the present scene is still whole.
    const GameObject& contents = Template("scenes/" + name).Prototype();

    unloading();
    for (const Ref<GameObject>& object : Top().Children()) {
        if (!object->keptAcrossScenes_) object->Destroy();
    }
    sceneName = name;

    // Copied as one piece, so that top objects can refer to each other and all wake together.
    GameObject& holder = contents.Copy({}, [](GameObject& copy) { copy.activeSelf_ = false; });
    // The copies sleep under an inactive holder until they hang below Top. All components are then
    // woken before the first one is set running, so one that starts to run finds the others awake.
    std::vector<Component*> woken;
    for (const Ref<GameObject>& object : holder.Children()) {
        Top().Adopt(object->Detach()).CollectActivityChanges(woken);
    }
    holder.Destroy();
    for (Component* component : woken) component->Wake();
    for (Component* component : woken) component->RefreshRunning();
    loaded(name);
}

void Scene::QueueStart(Component& component) {
    toStart.emplace_back(component);
}

void Scene::StartNewComponents() {
    // Counts by index, because Start may queue more components, which are then started in this
    // same pass.
    for (std::size_t index = 0; index < toStart.size(); ++index) {
        Component* component = toStart[index].Get();
        // The flag is set before Start runs, so a component queued twice starts once.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Log::Guard([&] { component->Start(); });
        // Enters all three lists without asking what the component needs; Tick drops it where it
        // isn't wanted.
        for (auto* list : {&fixedUpdates, &updates, &lateUpdates}) list->emplace_back(component);
    }
    toStart.clear();
}

// Calls the running components and closes the gaps in the list as it goes: if the second of three
// entries is gone, the third moves to index 1 and the size becomes 2. A component that isn't
// running misses the call but keeps its place.
void Scene::Tick(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::*wanted) {
    StartNewComponents();
    std::size_t kept = 0;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (!component) continue;
        if (component->running_) Log::Guard([&] { (component->*callback)(); });
        // Read after the callback, which may have changed it. The component may even have been
        // destroyed there, which is why buried entities keep their memory for a while.
        if (component->*wanted) list[kept++] = entry;
    }
    list.resize(kept);
}

void Scene::FixedUpdate() {
    Tick(fixedUpdates, &Component::FixedUpdate, &Component::wantsFixedUpdate_);
}

void Scene::Update() {
    Tick(updates, &Component::Update, &Component::wantsUpdate_);
}

void Scene::LateUpdate() {
    Tick(lateUpdates, &Component::LateUpdate, &Component::wantsLateUpdate_);
}

void Scene::Notify(const std::function<void(Component&)>& notice) {
    for (const Ref<Component>& component : Top().GetComponentsInChildren<Component>()) {
        // An earlier notice may have destroyed or stopped this component.
        if (component && component->running_) Log::Guard([&] { notice(*component); });
    }
}

void Scene::NotifyPause(bool paused) {
    Notify([=](Component& component) { component.OnAppPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Notify([=](Component& component) { component.OnAppFocus(focused); });
}

void Scene::NotifyResized() {
    // World poses on the interface layer depend on the window's shape. All are marked before the
    // first notice, so that no component reads an old one.
    for (const Ref<GameObject>& object : Top().Subtree()) object->worldIsStale_ = true;
    Notify([](Component& component) { component.OnDisplayResized(); });
}

void Scene::Bury(std::unique_ptr<Entity> destroyed) {
    graveyard.push_back(std::move(destroyed));
}

void Scene::FreeDestroyed() {
    graveyard.clear();
}

void Scene::DestroyEverything() {
    // Goodbyes may still use the objects that outlive scenes, and may even make new ones.
    for (const Ref<GameObject>& object : Top().Children()) {
        if (!object->keptAcrossScenes_) object->Destroy();
    }
    while (Top().ChildCount() > 0) Top().Child(Top().ChildCount() - 1).Destroy();
    sceneName.clear();
    askedScene.reset();
}

}  // namespace varnock
