/*
 * Copies, finds, resets and reparents scene objects, and remembers a "mother" for an object apart
 * from its real parent. The mothers live in one list shared by the whole program, which SetMother
 * writes and GetMother reads. AddCopy is also the step by which the header's AddChild templates
 * make new children.
 */
#include "framework/extensions/transform.h"

#include <algorithm>

namespace varnock::Extensions_Transform {
namespace {

struct Relation {
    Ref<GameObject> child;
    Ref<GameObject> mother;
};

// Holds at most one entry per child, because SetMother erases the old one before adding. It also
// sweeps out entries whose child reference is empty, so the list does not keep growing with them.
std::vector<Relation> motherOfBall;

}  // namespace

GameObject& AddCopy(GameObject& parent, const GameObject& original) {
    GameObject& copy = original.Copy(parent, [](GameObject& fresh) {
        fresh.SetLocalScale(1);
        fresh.SetLocalPosition(Vec3());
    });
    // Makes the result active whatever the state of the original.
    copy.SetActive(true);
    return copy;
}

void SetMother(GameObject& child, GameObject& mother) {
    std::erase_if(motherOfBall, [&](const Relation& old) { return !old.child || old.child == Ref(child); });
    motherOfBall.push_back({child, mother});
}

Ref<GameObject> GetMother(GameObject& child) {
    const auto relation = std::ranges::find(motherOfBall, Ref(child), &Relation::child);
    return relation == motherOfBall.end() ? Ref(child) : relation->mother;
}

Ref<GameObject> GetTransformInChild(GameObject& root, std::string_view name) {
    for (const Ref<GameObject>& object : root.Subtree()) {
        // An object with the right name below an inactive parent is passed over too.
        if (object->IsActiveInHierarchy() && object->name == name) return object;
    }
    return {};
}

void ResetLocal(GameObject& object, Ref<GameObject> parent) {
    if (parent) object.SetParent(parent);
    object.SetLocalPosition(Vec3());
    object.SetLocalRotation(0);
    object.SetLocalScale(1);
}

void Reset(GameObject& object, Ref<GameObject> parent) {
    ResetLocal(object, parent);
    // Must follow ResetLocal, which may change the parent and sets the local values that these
    // world values replace. The scale stays local, so a scaled parent still affects it.
    object.SetPosition(Vec3());
    object.SetRotation(0);
}

void DesableAllChild(GameObject& parent) {
    for (const Ref<GameObject>& child : parent.Children()) child->SetActive(false);
}

void ChangeAllChildParent(GameObject& parent, GameObject& newParent) {
    for (const Ref<GameObject>& child : parent.Children()) child->SetParent(newParent);
}

}  // namespace varnock::Extensions_Transform
