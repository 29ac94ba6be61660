/*
 * Keeps a copy of the current theme's style and swaps scenery objects to match it. CheckCurTheme
 * has to run first, since the setters take their templates from that copy.
 */
#include "play/themes/theme_style_manager.h"

#include "play/destroy_all.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

void ThemeStyleManager::CheckCurTheme(ThemeType type) {
    // A theme without a style leaves the copy's type at Max, so asking for it again repeats the
    // lookup and the error.
    if (type == curThemeType_ && type == curThemeStyle_.ThemeType) return;
    curThemeType_ = type;
    const ThemeStyle* style = WholeGameCtrl::Instance().themeStyleData->GetThemePrefab(type);
    curThemeStyle_ = style ? *style : ThemeStyle();
    if (!style) Log::Error("bg theme prefab load faill {}", EnumName(type));
}

void ThemeStyleManager::SetJustThisChild(const Template& prefab, GameObject& parent) const {
    if (!prefab) return Log::Error("theme prefab set error: {}", EnumName(curThemeType_));
    // The first child's name tells whether the template is already in place, so renaming that
    // child causes a rebuild.
    if (parent.ChildCount() > 0 && parent.Child(0).name == prefab.Name()) return;
    DestroyAll(parent.Children());
    prefab.Instantiate(parent);
}

}  // namespace varnock
