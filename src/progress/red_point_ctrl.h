#pragma once

#include "engine/scene/component.h"
#include "framework/game_types.h"

namespace varnock {

/// Shows a button's red dot while that kind of dot is lit.
class RedPointCtrl : public Component {
public:
    /// The setting "RedPointType".
    RedPointType type = RedPointType::None;
    /// May be unset.
    Ref<GameObject> redPoint;

    void Declare(Settings& settings) override;
    void RefreshRedState(RedPointType changed, bool lit);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varnock
