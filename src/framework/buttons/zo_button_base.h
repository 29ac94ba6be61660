#pragma once

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "framework/buttons/zo_gui_object.h"

namespace varnock {

/// The base of the sprite buttons. By itself it takes no input.
class ZoButtonBase : public ZoGuiObject {
public:
    float hitZoneScaleX = 1;
    float hitZoneScaleY = 1;

    void Declare(Settings& settings) override;

    void SetHandler(std::function<void()> handler) override { callback = std::move(handler); }
    void SetClickSound(std::string name) { clickSound = std::move(name); }
    void IncreaceHitZone(float scaleX, float scaleY);
    void IncreaceHitZone(float scale) { IncreaceHitZone(scale, scale); }

    /// Whether a press there is on the button.
    virtual bool HitTestSmart(float /*x*/, float /*y*/) const { return inputEnabled; }

protected:
    bool AcceptsInput() const { return inputEnabled && IsActive(); }
    /// Whether the point is within the box around the button that reaches `factor` times the sprite's size to
    /// each side.
    bool IsInBox(const SpriteRenderer& reference, float factor, Vec2 point) const;
    /// Calls the handler, if there is one. It may replace itself or pop the screen.
    void Fire() const;
    static void PlayClick();

    std::string clickSound;
    std::function<void()> callback;
};

}  // namespace varnock
