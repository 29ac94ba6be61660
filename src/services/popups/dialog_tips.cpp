/*
 * Fills the one tip popup with text, keeps what its OK runs, and hides it again. Instance finds or
 * makes the popup, either ShowTips activates it, and the ClickOk operation runs the stored
 * callback before closing.
 */
#include "services/popups/dialog_tips.h"

#include "engine/core/log.h"
#include "engine/templates/settings.h"
#include "framework/project_setting.h"

namespace varnock::Mavo {

DialogTips& DialogTips::Instance() {
    // Kept between calls, so a popup that still exists is reused.
    static Ref<DialogTips> instance;
    return FindOrMake(instance, TemplatesAsset::Get().DialogTipsTemplate);
}

void DialogTips::Declare(Settings& settings) {
    Popup::Declare(settings);
    settings.Require("txtContent", txtContent);
    settings.Operation("ClickOk", this, &DialogTips::ClickOk);
}

void DialogTips::ShowTips(std::string text) {
    Object().SetActive(true);
    txtContent->text = std::move(text);
}

void DialogTips::ShowTips(std::string text, std::function<void()> onClickOk) {
    ShowTips(std::move(text));
    onClickOk_ = std::move(onClickOk);
}

void DialogTips::ClickOk() {
    // A copy, because the callback may show another tip.
    if (const auto callback = onClickOk_) Log::Guard(callback);
    Close();
}

}  // namespace varnock::Mavo
