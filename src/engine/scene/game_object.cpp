/*
 * Builds, copies, re-parents and destroys trees of objects in which the parent owns its children.
 * Adopt and Detach pass that ownership on without waking anything; Create, Copy and SetParent call
 * RefreshActive afterwards, once the object is in place. What is destroyed goes to Scene::Bury
 * instead of being freed on the spot, so callbacks still under way don't lose the memory they
 * stand on.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/templates/settings.h"

namespace varnock {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // The item must be in the list, as the result is used unchecked. Erasing keeps the order of
    // the others.
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

/// A parent that was given but is gone must not be mistaken for "no parent".
GameObject& ParentOrTop(const Ref<GameObject>& parent) {
    return parent == nullptr ? Scene::Top() : *parent;
}

}  // namespace

std::unique_ptr<GameObject> GameObject::CreateSleeping() {
    return std::unique_ptr<GameObject>(new GameObject);
}

GameObject& GameObject::Create(std::string name, Ref<GameObject> parent) {
    GameObject& object = ParentOrTop(parent).Adopt(CreateSleeping());
    object.name = std::move(name);
    object.RefreshActive();
    return object;
}

GameObject& GameObject::Copy(Ref<GameObject> parent, const Prepare& prepare) const {
    // Two passes: the map has to know the whole copied tree before settings are copied, or a
    // reference to a later sibling could not be redirected. `prepare` runs with the copy in place
    // but still asleep.
    CopyMap copies;
    std::unique_ptr<GameObject> sleeping = CopyStructure(copies);
    CopySettingsTo(*sleeping, copies);

    GameObject& copy = ParentOrTop(parent).Adopt(std::move(sleeping));
    if (prepare) prepare(copy);
    copy.RefreshActive();
    return copy;
}

std::unique_ptr<GameObject> GameObject::CopyStructure(CopyMap& copies) const {
    std::unique_ptr<GameObject> copy = CreateSleeping();
    copies[this] = copy.get();
    copy->name = name;
    copy->tag = tag;
    copy->layer = layer;
    copy->local_ = local_;
    copy->activeSelf_ = activeSelf_;
    for (const auto& component : components_) {
        // The copy has no active parent yet, so adding a component here triggers no callback.
        Component& twin = copy->AddComponent(component->factory_);
        twin.enabled_ = component->enabled_;
        copies[component.get()] = &twin;
    }
    for (const auto& child : children_) copy->Adopt(child->CopyStructure(copies));
    return copy;
}

void GameObject::CopySettingsTo(GameObject& copy, const CopyMap& copies) const {
    // Pairing by index works because CopyStructure added components and children in the original's
    // order.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        Settings::Of(*copy.components_[index]).CopyFrom(Settings::Of(*components_[index]), copies);
    }
    for (std::size_t index = 0; index < children_.size(); ++index) {
        children_[index]->CopySettingsTo(*copy.children_[index], copies);
    }
}

void GameObject::Destroy() {
    if (leaving_) return;
    // The whole subtree is flagged before the first goodbye, so a callback that destroys or
    // re-parents any of these objects returns early. Goodbyes come before Detach, while parents
    // and children can still be reached.
    for (const Ref<GameObject>& object : Subtree()) object->leaving_ = true;
    for (const Ref<Component>& component : GetComponentsInChildren<Component>()) component->SayGoodbye();
    MarkSubtreeDestroyed();
    Scene::Bury(Detach());
}

// Sends no callbacks. Adopt also uses it, for objects put under a destroyed parent.
void GameObject::MarkSubtreeDestroyed() {
    MarkDestroyed();
    leaving_ = true;
    activeInHierarchy_ = false;
    for (const auto& component : components_) component->MarkDestroyed();
    for (const auto& child : children_) child->MarkSubtreeDestroyed();
}

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    // Two loops, so that every OnEnable finds the other components of the newly active subtree
    // already awake. Both calls check the flags again, which covers a callback that hides or
    // removes something further down the list.
    for (Component* component : changed) component->Wake();
    for (Component* component : changed) component->RefreshRunning();
}

void GameObject::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !leaving_ && parent_ && parent_->activeInHierarchy_;
    // If this object's state stays the same, nothing below it can change either, so the walk ends
    // here. A child switched off by itself thus stays off when its parent is activated.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->CollectActivityChanges(changed);
}

Component& GameObject::AddComponent(Component::Factory factory) {
    Component& component = *components_.emplace_back(factory());
    component.object_ = this;
    component.factory_ = factory;
    // Flagged before Wake, so the component gets no callbacks, yet the caller still receives a
    // usable reference.
    if (leaving_) {
        component.leaving_ = true;
        component.MarkDestroyed();
    }
    component.Wake();
    component.RefreshRunning();
    return component;
}

void GameObject::Release(Component& component) {
    Scene::Bury(Extract(components_, component));
}

Ref<GameObject> GameObject::Parent() const {
    return parent_ == &Scene::Top() ? nullptr : parent_;
}

void GameObject::SetParent(Ref<GameObject> parent, Keep keep) {
    if (leaving_) return;
    GameObject& target = ParentOrTop(parent);
    // IsWithin is true for the object itself too, so this also rules out making it its own parent.
    // Such a loop would own itself, cut off from the scene.
    if (target.IsWithin(*this)) throw std::logic_error("'" + name + "' cannot become its own descendant");
    if (target.leaving_) return Destroy();

    // Read before Detach and Adopt, while the old parent still determines it.
    const Pose before = WorldPose();
    target.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec2 parentScale = target.WorldPose().scale;
        // A world scale of 2 under a parent scaled by 4 becomes 0.5 locally. If the parent's scale
        // is zero on either axis, the local scale stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0) local_.scale = before.scale / parentScale;
        SetPosition(before.position);
        SetRotation(before.rotation);
    }
    // The new parent may be active where the old one was not, or the reverse.
    RefreshActive();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    // What is made under a destroyed object goes with it.
    if (leaving_) child->MarkSubtreeDestroyed();
    child->Moved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Needs a parent. parent_ keeps pointing to the old one until Adopt replaces it.
    return Extract(parent_->children_, *this);
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

std::vector<Ref<GameObject>> GameObject::Subtree() {
    std::vector<Ref<GameObject>> objects{this};
    for (const auto& child : children_) {
        const auto below = child->Subtree();
        objects.insert(objects.end(), below.begin(), below.end());
    }
    return objects;
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<const GameObject*> queue{this};
    // Walks by index because the queue grows inside the loop. For "a/b", an a without a b anywhere
    // below it does not end the search; the next a is tried.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            queue.push_back(child.get());
            if (child->name != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return child.get();
            if (const Ref<GameObject> found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return {};
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

}  // namespace varnock
