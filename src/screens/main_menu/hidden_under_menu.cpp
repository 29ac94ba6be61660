/*
 * Moves the alpha in equal steps over a quarter of a second, so a menu that goes mid-fade reverses
 * it from there.
 */
#include "screens/main_menu/hidden_under_menu.h"

#include <algorithm>

#include "engine/core/time.h"
#include "screens/main_menu/main_menu_state.h"

namespace varnock {
namespace {

constexpr float DISPLAY_FADE_TIME = 0.25f;

}  // namespace

void HiddenUnderMenu::LateUpdate() {
    const float step = Time::Delta() / DISPLAY_FADE_TIME;
    alpha = std::clamp(alpha + (MainMenuState::g_instance ? -step : step), 0.0f, 1.0f);
}

}  // namespace varnock
