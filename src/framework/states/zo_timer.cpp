#include "framework/states/zo_timer.h"

#include "engine/core/log.h"

namespace varnock {

void ZoTimer::UpdateLogic(float dt) {
    EmptyUpdatable::UpdateLogic(dt);
    if (liveTime <= time_) return;
    // A handler that fails still counts as called, or it would be tried again every frame.
    if (!IsDead()) Log::Guard(callback_);
    liveTime = 0;
    if (!loop_ && --count_ <= 0) KillObject();
}

}  // namespace varnock
