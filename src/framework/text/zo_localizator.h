#pragma once

#include <string>

#include "framework/tweens/gui_tween.h"

namespace varnock {

/// Fills its object's `Text` from the text table when the screen is shown, and scales it down to a width.
class ZoLocalizator : public ZoShowGuiTweenBase {
public:
    std::string textID;
    float maxWidth = 10000;

    void Declare(Settings& settings) override;
    void Run() override;
};

/// The same fit for a text that is set elsewhere.
class ZoTextFitter : public Component {
public:
    float maxWidth = 1000;

    void Declare(Settings& settings) override;
    void Fit();
};

}  // namespace varnock
