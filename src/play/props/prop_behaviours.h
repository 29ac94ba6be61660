#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/states/updatable.h"

// Small behaviours that a prop's template can mix.
namespace varnock {

/// An empty glass bottle that shatters when something fast hits it.
class BottleController : public Component {
private:
    void OnCollisionEnter(const Contact& contact) override;

    bool activated_ = false;
};

/// Sounds on every hard collision.
class SoundInImpact : public Component {
public:
    AudioClip sounds;

    void Declare(Settings& settings) override;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// Puts its body to sleep once that only creeps.
class Rigibody2DSolver : public Component {
private:
    void Start() override;
};

/// Turns slowly, counter-clockwise.
class Rotate : public Component {
private:
    void Update() override;
};

/// Keeps level building from flipping its object in a mirrored level.
class ScaleProtector : public Component {
public:
    /// It flips itself instead, before its first frame.
    bool isSetInverse = false;

    void Declare(Settings& settings) override;

private:
    void Start() override;
};

/// Wobbles a sprite for a moment while it is on a state's list, and then removes itself.
class Jellier : public ZoGameObject {
public:
    using ZoGameObject::Init;
    void Init(SpriteRenderer& ob, float speed, float scale);
    void UpdateLogic(float dt) override;

private:
    Ref<SpriteRenderer> obj_;
    float jellyScale_ = 0;
    float speed_ = 0;
    float origScale_ = 1;
};

/// Shows where particles cross their system's trigger: red on the way in, green on the way out.
class ParticleTriggerScript : public Component {
private:
    void Awake() override;
};

// Marks without behaviour.
class DragPhysics : public Component {};
class SkipMasking : public Component {};
class SpriteMaskingPart : public Component {};

}  // namespace varnock
