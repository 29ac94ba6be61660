#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/pose.h"

namespace varnock {

/// From each original object and component to its copy.
using CopyMap = std::unordered_map<const Entity*, Entity*>;

/// A node of the scene: a placement, components and children. Its parent owns it, and the scene the top ones.
class GameObject final : public Entity {
public:
    /// Adjusts a new object before any of its components wake.
    using Prepare = std::function<void(GameObject&)>;
    /// What an object keeps when it gets a new parent.
    enum class Keep { World, Local };

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    /// An empty object at its parent's origin; without a parent, at the top of the scene.
    static GameObject& Create(std::string name, Ref<GameObject> parent = {});
    /// A copy with the same local placement, components, settings and children. References within the
    /// original point into the copy.
    GameObject& Copy(Ref<GameObject> parent = {}, const Prepare& prepare = {}) const;
    /// Takes it and its children out of the scene at once. The memory stays until the end of the frame.
    void Destroy();
    /// For an object at the top of the scene.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Empty at the top of the scene.
    Ref<GameObject> Parent() const;
    /// Makes it the last child of `parent`.
    void SetParent(Ref<GameObject> parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    GameObject& Child(int index) const { return *children_.at(index); }
    /// A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    /// This object and everything below it, depth first in sibling order. Also a snapshot.
    std::vector<Ref<GameObject>> Subtree();
    /// A descendant by name, nearest level first. In "a/b", b is looked for below a.
    Ref<GameObject> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;

    // Setters that take a Vec2 keep the depth. Angles are degrees, counter-clockwise.
    Vec3 LocalPosition() const { return local_.position; }
    float LocalRotation() const { return local_.rotation; }
    Vec2 LocalScale() const { return local_.scale; }
    const Pose& LocalPose() const { return local_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, local_.position.z)); }
    void SetLocalX(float x) { SetLocalPosition(Vec2(x, local_.position.y)); }
    void SetLocalY(float y) { SetLocalPosition(Vec2(local_.position.x, y)); }
    void SetLocalZ(float z) { SetLocalPosition(Vec3(Vec2(local_.position), z)); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    void SetSpace(Space space);

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    float Rotation() const { return WorldPose().rotation; }
    /// The x axis turned by the world rotation; a negative scale does not flip it.
    Vec2 Right() const { return DirectionOf(Rotation()); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPositionAndRotation(position, Rotation()); }
    void SetRotation(float degrees);
    void SetPositionAndRotation(Vec2 position, float degrees);
    /// Moves it along its own turned axes.
    void Translate(Vec2 offset) { SetPosition(Vec2(Position()) + Rotated(offset, Rotation())); }

    /// The way back to where physics had it one step ago (x, y, rotation), for drawing between steps.
    Vec3 StepLag() const { return stepLag_; }
    /// Any other move clears it.
    void SetStepLag(Vec3 lag) { stepLag_ = lag; }

    /// On an active object the component wakes at once.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(MakeComponent<T>));
    }
    Component& AddComponent(Component::Factory factory);

    /// The first component of that class, or empty.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
        return matches;
    }

    /// On this object and all below it, active or not, depth first in sibling order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> matches = GetComponents<T>();
        for (const auto& child : children_) {
            const auto below = child->GetComponentsInChildren<T>();
            matches.insert(matches.end(), below.begin(), below.end());
        }
        return matches;
    }

    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> match = GetComponent<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            match = (*child)->GetComponentInChildren<T>();
        }
        return match;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> match = GetComponent<T>();
        return match || !parent_ ? match : parent_->GetComponentInParent<T>();
    }

    /// For walks that change nothing and can't afford a snapshot.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// An object outside the scene, where nothing wakes: the makings of a template.
    static std::unique_ptr<GameObject> CreateSleeping();

private:
    friend class Component;
    friend class Scene;

    GameObject() = default;

    const Pose& ParentPose() const;
    void Moved();
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void Release(Component& component);
    std::unique_ptr<GameObject> CopyStructure(CopyMap& copies) const;
    void CopySettingsTo(GameObject& copy, const CopyMap& copies) const;
    void RefreshActive();
    void CollectActivityChanges(std::vector<Component*>& changed);
    void MarkSubtreeDestroyed();

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_{.space = Space::inherited};
    mutable Pose world_;
    mutable bool worldIsStale_ = true;
    Vec3 stepLag_{};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool leaving_ = false;
    bool keptAcrossScenes_ = false;
};

}  // namespace varnock
