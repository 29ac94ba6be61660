/*
 * Hands the app's name and store link to the share sheet at the end of the frame, and builds the
 * invitation texts. `ShareUrlManager` also follows the window's focus, so that a completion
 * callback can run once the player has gone away and returned. The waiting state and the callback
 * live on the host component that `Instance` finds or makes.
 */
#include "services/sharing/link_sharing.h"

#include "engine/core/names.h"
#include "platform/phone/sharing.h"
#include "services/app_info.h"
#include "services/tasks/defer.h"
#include "services/tasks/host.h"

namespace varnock::Mavo {
namespace {

void ShareStoreLink() {
    Defer::EndFrame([] {
        platform::ShareSheet::Share({AppInfo::Instance().APP_NAME, AppInfo::Instance().PLAYSTORE_SHARE_LINK});
    });
}

std::string ShareLinkMessage(std::string_view beforeLink) {
    const AppInfo& app = AppInfo::Instance();
    return fmt::format("Awesome! I'm playing {}! Let's play together{}{}", app.APP_NAME, beforeLink,
                       app.PLAYSTORE_SHARE_LINK);
}

}  // namespace

ShareUrlManager& ShareUrlManager::Instance() {
    static Ref<ShareUrlManager> instance;
    return FindOrMakeHost(instance, "ShareUrlManager");
}

void ShareUrlManager::SharingText(std::function<void()> onComplete) {
    Instance().curShareState_ = ShareState::WaitToLostFocus;
    Instance().actOnShareComplete_ = std::move(onComplete);
    ShareStoreLink();
}

std::string ShareUrlManager::ConstructShareLinkMessage() {
    return ShareLinkMessage("");
}

// A share moves through `WaitToLostFocus`, then `WaitToFocusAgain` when focus goes, then `None`
// when it returns. Gaining focus without having lost it first leaves the state waiting.
void ShareUrlManager::OnAppFocus(bool focused) {
    Log::Info("{} {}", focused ? "foc !!" : "lose foc", EnumName(curShareState_));
    if (!focused && curShareState_ == ShareState::WaitToLostFocus)
        curShareState_ = ShareState::WaitToFocusAgain;
    if (!focused || curShareState_ != ShareState::WaitToFocusAgain) return;
    curShareState_ = ShareState::None;
    // State and callback are both cleared before the call, so a callback that starts another share
    // does not have its new wait wiped out.
    if (const auto onComplete = std::exchange(actOnShareComplete_, nullptr)) onComplete();
}

void ScreenshotSharer::OneStepSharingLink() {
    ShareStoreLink();
}

std::string GameShare::ConstructShareLinkMessage() const {
    return ShareLinkMessage("#");
}

}  // namespace varnock::Mavo
