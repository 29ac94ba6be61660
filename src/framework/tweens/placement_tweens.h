#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "framework/tweens/gui_tween.h"

// Show components that place or size their object at once.

namespace varnock {

/// Brings an object that was laid out for an upright screen in to the top or bottom edge.
class ZoAnimatorEdgeSticker : public ZoShowGuiTweenBase {
public:
    bool top = true;

    void Declare(Settings& settings) override;
    void Run() override { MoveInwards(1); }

protected:
    void MoveInwards(float share);
};

class ZoAnimatorHalfEdgeSticker : public ZoAnimatorEdgeSticker {
public:
    void Run() override { MoveInwards(0.5f); }
};

/// Centres its sprite and scales it to a size: in logical units on the interface.
class ZoAnimatorStretcher : public ZoShowGuiTweenBase {
public:
    float width = 0, height = 0;

    void Declare(Settings& settings) override;
    void Run() override;
};

/// Centres its sprite and scales it to the window, also when that is resized.
class ZoAnimatorFullscreenStretcher : public ZoShowGuiTweenBase {
public:
    void Run() override;

private:
    void OnDisplayResized() override { Run(); }
};

/// Gives texts that stand side by side the scale of the most shrunk one.
class ZoAnimatorTextScaleOrganizer : public ZoShowGuiTweenBase {
public:
    std::vector<Ref<Text>> allTexts;

    void Declare(Settings& settings) override;
    void Run() override;
};

}  // namespace varnock
