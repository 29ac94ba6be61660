#pragma once

#include "engine/core/singleton.h"
#include "play/themes/theme_style_data.h"

namespace varnock {

/// Holds the current theme and puts its scenery into the play scene.
class ThemeStyleManager : public Singleton<ThemeStyleManager> {
public:
    ThemeType curThemeType() const { return curThemeType_; }
    /// Switches to that theme. One without a style is logged as an error and has no scenery.
    void CheckCurTheme(ThemeType type);

    void SetCurThemeBg(GameObject& parent) const { SetJustThisChild(curThemeStyle_.bgPrefab, parent); }
    void SetCurGround(GameObject& parent) const { SetJustThisChild(curThemeStyle_.groundPrefab, parent); }
    const std::vector<Template>& GetCurThemeCloudPrafabs() const { return curThemeStyle_.cloudPrefabs; }

    /// Makes an instance of the template the only child of `parent`, unless it is that already.
    void SetJustThisChild(const Template& prefab, GameObject& parent) const;

private:
    ThemeStyle curThemeStyle_;
    ThemeType curThemeType_ = ThemeType::Max;
};

}  // namespace varnock
