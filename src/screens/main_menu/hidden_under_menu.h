#pragma once

#include "engine/widgets/canvas.h"

namespace varnock {

/// Fades the round's display out for as long as the main menu is on the stack.
class HiddenUnderMenu : public CanvasGroup {
private:
    void LateUpdate() override;
};

}  // namespace varnock
