#pragma once

#include "engine/draw/sprite_renderer.h"
#include "framework/states/updatable.h"

namespace varnock {

class HealthBarController : public Component {
public:
    /// Drains towards its left end.
    Ref<SpriteRenderer> greenBar;

    void Declare(Settings& settings) override;

    /// From 0 to 1.
    void SetProgress(float progress);
    void Show();
    /// Empties, shrinks and goes for good.
    void Hide();
    void HideTemporary() { Object().SetLocalScale(0); }
};

class HatController : public ZoGameObject {
public:
    Sprite dropSprite;

    void Declare(Settings& settings) override;
    /// Shows it as it looks when knocked off.
    void Run() { Object().GetComponent<SpriteRenderer>()->sprite = dropSprite; }
};

/// Flutters up from a doll that has run out of health, and then removes itself.
class SoulController : public Component {
public:
    Ref<SpriteRenderer> leftWing;
    Ref<SpriteRenderer> rightWing;

    void Declare(Settings& settings) override;
    /// The line about which it sways.
    void SetX(float x) { x_ = x; }

private:
    void Start() override;
    void Update() override;

    float x_ = 0;
    float liveTime_ = 0;
};

/// A speech bubble that hides by itself.
class BubbleHint : public Component {
public:
    /// Activate its object first.
    void Show();
    void Hide() { Object().SetActive(false); }

private:
    void Update() override;

    float liveTime_ = 0;
    bool showed_ = false;
};

}  // namespace varnock
