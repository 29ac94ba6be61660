/*
 * Shows the version and closes by a timer, whether from the back button or the back key. A
 * template can end it sooner through OnHideEnded.
 */
#include "screens/dialogs/credits_state.h"

#include "engine/templates/settings.h"
#include "screens/common/leaving.h"
#include "services/app_info.h"

namespace varnock {
namespace {

constexpr float CREDITS_CLOSE_TIME = 0.55f;

}  // namespace

void CreditsState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonBack", buttonBack);
    settings.Require("version", version);
    settings.Operation("OnHideEnded", this, &CreditsState::OnHideEnded);
}

void CreditsState::Init() {
    buttonBack->SetHandler([this] { OnAndroidBackTouch(); });
    version->text = Mavo::AppInfo::Instance().VersionStr;
}

void CreditsState::OnAndroidBackTouch() {
    Leaving::Hide(*this, CREDITS_CLOSE_TIME);
}

void CreditsState::OnHideEnded() {
    // PopTopState removes whatever is on top, which may be another screen by now.
    if (IsTopState()) Leaving::PopTopState();
}

}  // namespace varnock
