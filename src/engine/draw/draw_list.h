#pragma once

#include <vector>

#include "engine/draw/camera.h"

namespace varnock {

class Canvas;

/// A shown component with what the objects above it hand down. Valid until the scene changes.
struct DrawItem {
    Component* component = nullptr;
    /// Between the last two physics steps.
    Pose pose;
    float depth = 0;
    float alpha = 1;
    /// In pixels.
    Rect clip;
    const Canvas* canvas = nullptr;
    bool interactable = true;
};

/// Everything that is shown, back to front.
struct DrawList {
    std::vector<const Camera*> cameras;
    std::vector<DrawItem> graphics;
    std::vector<DrawItem> widgets;

    static DrawList OfScene();
};

}  // namespace varnock
