#pragma once

#include "engine/widgets/canvas.h"

namespace varnock {

/// Pops in whenever its object is shown, and fades away when it is closed. It takes no presses while it
/// moves, so the second half of a double tap never lands on it.
class Notice : public Component {
public:
    Ref<GameObject> panel;
    /// Its object has just been hidden by `Close`.
    Event onClosed;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void Close();

private:
    void OnEnable() override;

    void Animate(float fromAlpha, float toAlpha, std::function<void()> done);
};

}  // namespace varnock
