/*
 * Keeps a dot's visibility equal to the stored state of its type, by reading that state when
 * enabled and following the manager's signal until disabled.
 */
#include "progress/red_point_ctrl.h"

#include "engine/templates/settings.h"
#include "progress/red_point_manager.h"

namespace varnock {

void RedPointCtrl::Declare(Settings& settings) {
    settings.Add("RedPointType", type);
    settings.Add("redPoint", redPoint);
}

void RedPointCtrl::RefreshRedState(RedPointType changed, bool lit) {
    if (changed == type && redPoint) redPoint->SetActive(lit);
}

void RedPointCtrl::OnEnable() {
    // The signal reports changes alone, so one made while this was disabled has to be read here.
    RefreshRedState(type, RedPointManager::Instance().GetRedPointState(type));
    RedPointManager::actOnRedPointStateChange.Connect(*this,
                                                      std::bind_front(&RedPointCtrl::RefreshRedState, this));
}

void RedPointCtrl::OnDisable() {
    RedPointManager::actOnRedPointStateChange.Disconnect(*this);
}

}  // namespace varnock
