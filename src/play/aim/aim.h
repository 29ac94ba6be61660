#pragma once

#include "engine/draw/sprite_renderer.h"

namespace varnock {

/// Something that shows the player's aim. Each kind ignores what does not concern it.
class IAim : public Component {
public:
    virtual void SetColor(Color) {}
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Leaves a faint copy of the present aim, until `HideLast`.
    virtual void ShowLast() {}
    virtual void HideLast() {}
    virtual void SetPosition(Vec3) {}
    virtual void SetRotation(float /*degrees*/) {}
    /// From about 0.2 to about 1.1.
    virtual void SetPower(float) {}
    virtual void SetData(Vec2 /*startPos*/, Vec2 /*speed*/) {}
};

/// An aim that is the one sprite on its object, hidden at first.
class SpriteAim : public IAim {
public:
    void Validate() const override;
    void Show() override { sprite_->SetEnabled(true); }
    void Hide() override { sprite_->SetEnabled(false); }

protected:
    Ref<SpriteRenderer> sprite_;

private:
    void Awake() override;
};

/// The arrow in front of the bow, which grows with the power.
class AimDefault : public SpriteAim {
public:
    void SetColor(Color color) override { sprite_->color = color; }
    void SetPosition(Vec3 pos) override;
    void SetRotation(float degrees) override;
    void SetPower(float power) override;
};

/// The mark where the finger came down.
class AimTouchBar : public SpriteAim {
public:
    /// In the world.
    void SetPosition(Vec3 pos) override;
};

}  // namespace varnock
