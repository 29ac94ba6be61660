#pragma once

#include <string_view>

#include "engine/core/singleton.h"

namespace varnock::Mavo {

/// The place for a third analytics service. None is attached, so every report is dropped.
class FireAnalytices : public Singleton<FireAnalytices> {
public:
    static void CheckIfReady() {}
    void OnAppOpen() {}
    void SetLevelUp(std::string_view /*character*/, int /*level*/) {}
    void SetLevelStart(int /*level*/, std::string_view /*text*/) {}
    void SetLevelFinish(int /*level*/, std::string_view /*text*/) {}
    void ViewPoint(std::string_view /*pointName*/) {}
    void EarnVituralCurrency(std::string_view /*currencyName*/, int /*addCount*/) {}
    void SpendVirtualCurrency(std::string_view /*currencyName*/, int /*spendCount*/) {}
    void UnlockAchievement(std::string_view /*id*/) {}
};

}  // namespace varnock::Mavo
