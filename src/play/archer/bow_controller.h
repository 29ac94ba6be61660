#pragma once

#include "framework/states/updatable.h"

namespace varnock {

class ZoFrameAnimation;

/// Shows the bow's draw and release with the 16 frames of the ZoFrameAnimation on its object.
class BowController : public ZoGameObject {
public:
    enum class State { WAIT_INPUT, STRETCH };

    State state = State::WAIT_INPUT;

    void Validate() const override;

    /// Creaks once for each draw.
    void TryStretch();
    /// From 0 to 1.
    void SetStretchPower(float percent);
    /// Slackens the string; the draw goes on.
    void CancelStretch();
    void Fire();
    void StopAiming();
    void OnStartTransaction();
    void Hide();
    void Show();

private:
    void Awake() override;

    Ref<ZoFrameAnimation> frameAnimation_;
};

}  // namespace varnock
