#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

/// Working with an object's children.
namespace varnock::Extensions_Transform {

/// The T of each direct child that has one. T may be `GameObject`, for the children themselves.
template <class T>
std::vector<Ref<T>> GetChildrenComponent(const GameObject& parent, bool includeInactive) {
    std::vector<Ref<T>> found;
    for (const Ref<GameObject>& child : parent.Children()) {
        if (!includeInactive && !child->IsActiveSelf()) continue;
        if constexpr (std::is_same_v<T, GameObject>) {
            found.push_back(child);
        } else if (const Ref<T> component = child->GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

/// An active copy at the parent's origin, at scale 1.
GameObject& AddCopy(GameObject& parent, const GameObject& original);

/// Shows exactly `count` children with a T, copying `original` only when there are too few. Gives all such
/// children; those from `count` on are inactive. `isReset` puts each at the parent's origin, at scale 1.
template <class T>
std::vector<Ref<T>> AddChild(GameObject& parent, const GameObject& original, int count, bool isReset) {
    for (auto had = std::ssize(GetChildrenComponent<T>(parent, true)); had < count; ++had)
        AddCopy(parent, original);
    const std::vector<Ref<T>> entries = GetChildrenComponent<T>(parent, true);
    for (int i = 0; i < std::ssize(entries); ++i) {
        Ref<GameObject> child;
        if constexpr (std::is_same_v<T, GameObject>) {
            child = entries[i];
        } else {
            child = entries[i]->Object();
        }
        if (isReset) {
            child->SetLocalScale(1);
            child->SetLocalPosition(Vec3());
        }
        child->SetActive(i < count);
    }
    return entries;
}

/// Always makes `count` new children.
template <class T>
std::vector<Ref<T>> AddChild_JustAdd(GameObject& parent, const GameObject& original, int count) {
    std::vector<Ref<T>> added;
    for (int i = 0; i < count; ++i) added.push_back(AddCopy(parent, original).GetComponent<T>());
    return added;
}

inline bool IsChild(const GameObject& parent, const Component& component) {
    return component.Object().IsWithin(parent);
}

/// A remembered relation apart from the hierarchy. An object without a mother is its own.
void SetMother(GameObject& child, GameObject& mother);
Ref<GameObject> GetMother(GameObject& child);

/// The first active object of that name, from the root itself down.
Ref<GameObject> GetTransformInChild(GameObject& root, std::string_view name);
/// To its parent's origin, unturned and at scale 1, after moving it to `parent` if one is given.
void ResetLocal(GameObject& object, Ref<GameObject> parent = {});
/// The same, to the world's origin.
void Reset(GameObject& object, Ref<GameObject> parent = {});
void DesableAllChild(GameObject& parent);
void ChangeAllChildParent(GameObject& parent, GameObject& newParent);

}  // namespace varnock::Extensions_Transform
