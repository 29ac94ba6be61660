/*
 * Binds the panel and the Close operation, and plays the pop-in each time the popup is enabled.
 */
#include "services/popups/popup.h"

#include "engine/templates/settings.h"
#include "framework/ui/popup_effects.h"

namespace varnock::Mavo {

void Popup::Declare(Settings& settings) {
    settings.Require("panelTrans", panelTrans);
    settings.Operation("Close", this, &Popup::Close);
}

void Popup::OnEnable() {
    PopIn(*panelTrans);
}

}  // namespace varnock::Mavo
