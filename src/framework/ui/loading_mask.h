#pragma once

#include <functional>

#include "engine/draw/text.h"

namespace varnock {

/// An overlay that waits some seconds for a condition, asking once a second.
class LoadingMask : public Component {
public:
    using OnLoadComplete = std::function<bool()>;

    /// Set these before `WaitTime`. They are cleared when the wait ends, whichever way.
    static inline OnLoadComplete ListenLoadOver;
    static inline std::function<void()> CallOnLoadOver;

    Ref<Text> txtHint;
    Ref<Text> txtTime;
    int SecondTime = 3;

    /// Shows it, or gives the running wait a new limit. False when no template is configured.
    static bool WaitTime(int seconds);

    void Declare(Settings& settings) override;

private:
    void Awake() override { instance_ = this; }
    void OnEnable() override { StartRoutine(Count()); }

    Routine Count();
    void Hide();

    static inline Ref<LoadingMask> instance_;
};

}  // namespace varnock
