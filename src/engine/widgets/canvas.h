#pragma once

#include <functional>

#include "engine/draw/camera.h"
#include "engine/templates/event.h"

namespace varnock {

/// The top of a screen or popup. It puts its object on the interface layer (in logical units, unless the
/// object names a `space`) and orders everything below it as one.
class Canvas : public Component {
public:
    /// Added to the z of everything below, so a smaller depth is in front.
    float depth = 0;
    /// Draws it behind this camera's view of the field instead of in front of all cameras: for backdrops.
    Ref<Camera> camera;
    /// While this answers false, its widgets don't react, nor do those behind them.
    std::function<bool()> acceptsInput;
    /// For a popup with widgets: the front one that binds this takes the back key from everything else.
    Event onBack;

    /// The frame loop's call, before anything else sees the keys.
    static void DispatchBackKey();

    void Declare(Settings& settings) override;
    DrawRole RoleInDrawing() const override { return DrawRole::Canvas; }

private:
    void Awake() override;
};

/// Fades everything on and below its object as one, and can make its widgets deaf.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;

    void Declare(Settings& settings) override;
    DrawRole RoleInDrawing() const override { return DrawRole::CanvasGroup; }
};

}  // namespace varnock
