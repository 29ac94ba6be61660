#pragma once

#include <string>
#include <vector>

#include "framework/states/zo_game_state.h"

namespace varnock {

class Camera;

/// Starts the play scene, owns its stack of screens, and gives them the pointer, the back key and the time.
/// States may push and pop from inside any call that it makes.
class ZoStateManager : public Component {
public:
    /// Empty outside the play scene.
    static inline Ref<ZoStateManager> g_instance;
    static Ref<ZoStateManager> GetInstance() { return g_instance; }

    Ref<Camera> camera2D;

    /// Makes a state from a template; its `Init` has run on return. A path that gives no state is logged and
    /// leaves the stack as it was.
    Ref<ZoGameState> PushState(const std::string& path);
    /// Makes a state without a template, and so without a canvas.
    template <std::derived_from<ZoGameState> T>
    Ref<T> PushState() {
        CoverTopState();
        T& state = GameObject::Create(TypeName(typeid(T))).template AddComponent<T>();
        Stack(state);
        state.Init();
        return state;
    }
    void PopState();
    /// Pops every state, then pushes one.
    Ref<ZoGameState> ChangeState(const std::string& path);

    /// Empty when the stack is.
    Ref<ZoGameState> GetTopState() const { return states_.empty() ? nullptr : states_.back(); }
    /// Bottom first.
    const std::vector<Ref<ZoGameState>>& States() const { return states_; }
    int GetStatesCount() const { return static_cast<int>(states_.size()); }
    /// 10 for the first state, and one nearer for each after it.
    float GetTopStateZ() const;
    float GetGlobalTimeScale() const { return timeScale_; }

    /// Registers the GUI objects below `parent` with a state, depth first.
    static void CollectAllGuiObjects(GameObject& parent, ZoGameState& state);
    static void RunAllShowTweens(GameObject& parent);

    // Relays to the top state. Points are in logical units.
    void OnMouseDown(float x, float y);
    void OnMouseUp(float x, float y);
    void OnMouseMove(float x, float y);
    void OnMouseCancel();
    void OnPause();
    void OnResume();
    void OnFocus();
    /// Also saves the progress.
    void OnLostFocus();

    /// Draws a sample text out of sight for a moment, to have its letters ready.
    void LoadTextMesh();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisplayResized() override { InitCameras(); }

    void InitCameras();
    void InitAPIs();
    void InitGui(ZoGameState& state);
    void CoverTopState();
    void Stack(ZoGameState& state);
    void RelayPointer();
    void RelayKeys();
    void CacheRewardWhenDue();

    std::vector<Ref<ZoGameState>> states_;
    Ref<GameObject> statesGameObject_;
    float timeScale_ = 1;
    bool isLoaded_ = false;
    bool needRewardCache_ = true;
    float cacheRewardTime_ = 0;
};

}  // namespace varnock
