#pragma once

#include "engine/templates/settings.h"
#include "platform/phone/sharing.h"
#include "services/app_info.h"

namespace varnock {

/// Offers a button the sharing of the game's bare link.
class MainCtrl : public Component {
public:
    void Declare(Settings& settings) override { settings.Operation("OnShare", this, &MainCtrl::OnShare); }
    void OnShare() { platform::ShareSheet::Share({.text = Mavo::AppInfo::Instance().PLAYSTORE_SHARE_LINK}); }
};

}  // namespace varnock
