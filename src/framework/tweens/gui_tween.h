#pragma once

#include "engine/scene/game_object.h"

namespace varnock {

/// Runs when the screen that it is on is pushed.
class ZoShowGuiTweenBase : public Component {
public:
    virtual void Run() {}
};

/// Runs when the screen that it is on begins to close.
class ZoHideGuiTweenBase : public Component {
public:
    virtual void Run() {}
};

/// Runs the tweens of one of the two kinds below `parent`, depth first.
template <class Kind>
void RunGuiTweensBelow(GameObject& parent) {
    for (const Ref<GameObject>& child : parent.Children()) {
        for (const Ref<Kind>& tween : child->GetComponentsInChildren<Kind>()) {
            if (tween) tween->Run();
        }
    }
}

}  // namespace varnock
