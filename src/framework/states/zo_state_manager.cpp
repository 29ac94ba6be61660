/*
 * Builds screens and keeps them in a stack whose last entry is on top. A push tells the old top
 * that it is being covered, hangs the new state under a root of its own, sets up its GUI and calls
 * `Init` last, by which time the state is already on the stack. A pop runs `Cleanup` and `Clear`
 * before the entry goes, then tells the state that has come out on top.
 */
#include "framework/states/zo_state_manager.h"

#include "engine/templates/template.h"
#include "engine/widgets/canvas.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/tweens/gui_tween.h"

namespace varnock {
namespace {

constexpr float FIRST_STATE_Z = 10;

// Looks at the prototype, so a template without a state is turned down before anything is put into
// the scene. Content that fails to load counts as holding none.
bool HoldsAState(const Template& source) {
    try {
        return static_cast<bool>(source.Prototype().GetComponent<ZoGameState>());
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

Ref<ZoGameState> ZoStateManager::PushState(const std::string& path) {
    CoverTopState();
    const Template source(path);
    if (!HoldsAState(source)) {
        Log::Info("can't create state {}", path);
        return {};
    }
    ZoGameState& state = *source.Instantiate().GetComponent<ZoGameState>();
    Stack(state);
    InitGui(state);
    state.Init();
    return state;
}

void ZoStateManager::PopState() {
    if (const Ref<ZoGameState> top = GetTopState()) {
        Log::Guard([&] { top->Cleanup(); });
        top->Clear();
        // Searches for the state, because its `Cleanup` may have pushed another above it, and
        // `pop_back` would then drop that one.
        std::erase(states_, top);
    } else if (!states_.empty()) {
        // The top ref is empty although the stack isn't. Without this branch the loop in
        // `ChangeState` would never end.
        states_.pop_back();
    }
    if (const Ref<ZoGameState> top = GetTopState()) top->OnPopStateOver();
}

Ref<ZoGameState> ZoStateManager::ChangeState(const std::string& path) {
    while (!states_.empty()) PopState();
    return PushState(path);
}

float ZoStateManager::GetTopStateZ() const {
    // Three states give 10 - 2 = 8.
    return FIRST_STATE_Z - static_cast<float>(GetStatesCount() - 1);
}

void ZoStateManager::CollectAllGuiObjects(GameObject& parent, ZoGameState& state) {
    // Looks only below `parent`; a GUI object on `parent` itself isn't registered.
    for (const Ref<GameObject>& child : parent.Children()) {
        if (const Ref<ZoGuiObject> object = child->GetComponent<ZoGuiObject>()) {
            state.AddGameObject(*object);
            state.AddGuiObject(*object);
        }
        CollectAllGuiObjects(*child, state);
    }
}

void ZoStateManager::RunAllShowTweens(GameObject& parent) {
    RunGuiTweensBelow<ZoShowGuiTweenBase>(parent);
}

void ZoStateManager::CoverTopState() {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnPushStateOver();
}

void ZoStateManager::Stack(ZoGameState& state) {
    states_.emplace_back(state);
    state.CreateRoot();
    state.GetRoot()->SetParent(statesGameObject_);
    state.Object().SetParent(state.GetRoot());
    // Also a canvas further down, such as the display of a screen that is otherwise on the field.
    for (const Ref<Canvas>& canvas : state.Object().GetComponentsInChildren<Canvas>()) {
        // Captures a `Ref` instead of a plain reference, so a canvas that is asked after its state
        // has gone answers false.
        canvas->acceptsInput = [owner = Ref(state)] {
            return owner && owner->IsTopState() && !owner->IsAllButtonsDisabled();
        };
    }
}

void ZoStateManager::InitGui(ZoGameState& state) {
    const Ref<Canvas> canvas = state.Object().GetComponent<Canvas>();
    if (!canvas) return;
    // The state is already counted here: the second one has z 9, and its canvas gets depth 8.
    canvas->depth = GetTopStateZ() - 1;
    CollectAllGuiObjects(state.Object(), state);
    RunAllShowTweens(state.Object());
}

}  // namespace varnock
