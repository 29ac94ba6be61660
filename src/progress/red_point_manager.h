#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "framework/game_types.h"

namespace varnock {

/// Remembers which red notification dots are lit, across runs.
class RedPointManager : public Singleton<RedPointManager> {
public:
    static constexpr char prefixRedPointLocPrefKey[] = "RED_POINT_RECORD_{0}";

    /// Raised by every `SetRedPointState`, also one that changes nothing.
    static inline Signal<RedPointType, bool> actOnRedPointStateChange;

    static std::string GetPrefKey(RedPointType type);
    bool GetRedPointState(RedPointType type) const;
    void SetRedPointState(RedPointType type, bool state);
};

}  // namespace varnock
