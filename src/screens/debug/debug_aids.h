#pragma once

#include "engine/core/signal.h"
#include "engine/draw/text.h"
#include "framework/states/zo_game_state.h"

// Aids for development. No shipped scene carries them; put one into a scene or template to use it.
namespace varnock {

/// Shows the frame time in the window's top left corner, in every scene from then on.
class FPSDisplay : public Component {
private:
    void Awake() override { Object().KeepAcrossScenes(); }
    void Start() override;
    void Update() override;

    Ref<Text> label_;
    float deltaTime_ = 0;
};

enum class ModelState { Disassemble, Assemble };

/// Logs the friction and bounciness of every collider.
class Test : public Component {
public:
    static inline Signal<ModelState> OnModelStateChange;

private:
    void Start() override;
};

class UIHintWindowManager : public Component {
public:
    void ShowModelStateUIHint(ModelState state);

private:
    void OnEnable() override;
    void OnDisable() override { Test::OnModelStateChange.Disconnect(*this); }
};

class Test2 : public Component {
public:
    void Declare(Settings& settings) override;
    void ReloadScene();
    /// A place for a breakpoint: it hears every change of the profile's coins.
    void OnGetSkintodo() {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

class TestState : public ZoGameState {};

/// Writes one empty log line.
class testforversion : public Component {
private:
    void Start() override { Log::Info(""); }
};

}  // namespace varnock
