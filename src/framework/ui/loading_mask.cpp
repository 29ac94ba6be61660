/*
 * WaitTime activates one shared mask, OnEnable then starts Count, and Count asks ListenLoadOver
 * until it agrees or the seconds run out. Both ways end in Hide.
 */
#include "framework/ui/loading_mask.h"

#include "engine/core/log.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"
#include "framework/text/localisation.h"

namespace varnock {
namespace {

constexpr int MOST_DOTS = 3;

}  // namespace

bool LoadingMask::WaitTime(int seconds) {
    if (!instance_) {
        const Template& source = TemplatesAsset::Get().LoadingMask;
        if (!source) return false;
        // Made inactive, so that Count starts only at the activation below, when SecondTime is
        // already set.
        instance_ = source.Instantiate({}, [](GameObject& object) { object.SetActive(false); })
                        .GetComponent<LoadingMask>();
    }
    instance_->SecondTime = seconds;
    instance_->Object().SetActive(true);
    return true;
}

void LoadingMask::Declare(Settings& settings) {
    settings.Require("txtHint", txtHint);
    settings.Require("txtTime", txtTime);
    settings.Add("SecondTime", SecondTime);
}

Routine LoadingMask::Count() {
    const std::string loading = Localisation::GetText("loading", "LOADING");
    txtHint->text = loading;
    txtTime->text.clear();
    // SecondTime is read again on each tick, and the ticks already spent count: a new limit of 10
    // at tick 4 leaves 6 seconds. With a limit of 3 the condition is asked at 0, 1 and 2 seconds,
    // and the wait fails at 3.
    for (int tick = 0; tick < SecondTime; ++tick) {
        if (ListenLoadOver && ListenLoadOver()) {
            // Hidden first, so that the continuation may begin another wait.
            const std::function<void()> continuation = CallOnLoadOver;
            Hide();
            if (continuation) continuation();
            co_return;
        }
        txtHint->text = loading + std::string(tick % MOST_DOTS + 1, '.');
        txtTime->text = std::to_string(SecondTime - tick);
        co_await Wait::Seconds(1);
    }
    // CallOnLoadOver is not called after a failure.
    txtHint->text = Localisation::GetText("fail_load", "Fail!!!");
    co_await Wait::Seconds(1);
    Hide();
}

void LoadingMask::Hide() {
    ListenLoadOver = nullptr;
    CallOnLoadOver = nullptr;
    Object().SetActive(false);
}

}  // namespace varnock
