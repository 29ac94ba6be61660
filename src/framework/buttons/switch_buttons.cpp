/*
 * Implements the two-icon switches for sound and vibration. Init shows the saved setting; each
 * release inside the button then runs the handler, changes the setting and flips the icons. The
 * subclasses supply only the setting and the template names of their icons.
 */
#include "framework/buttons/switch_buttons.h"

#include "engine/templates/settings.h"
#include "framework/sound/zo_sound_manager.h"
#include "progress/record/game_data.h"

namespace varnock {

void ZoSwitchButton::Init() {
    for (const Ref<SpriteRenderer>& icon : {iconOn, iconOff}) {
        icon->Object().SetLocalZ(icon->Object().LocalPosition().z + ICON_Z);
    }
    ShowIcon(IsSavedOn());
    Select(false);
}

// The base call clicks and runs the handler first, so the handler still sees the old setting.
void ZoSwitchButton::OnReleasedInside() {
    ZoUpDownButton::OnReleasedInside();
    Toggle();
}

void ZoSwitchButton::ShowIcon(bool on) {
    // The handler that ran just before may have destroyed the button.
    if (IsDestroyed()) return;
    iconOn->SetEnabled(on);
    iconOff->SetEnabled(!on);
}

void ZoButtonSound::Declare(Settings& settings) {
    ZoSwitchButton::Declare(settings);
    settings.Require("soundOff", iconOff);
    settings.Require("soundOn", iconOn);
}

bool ZoButtonSound::IsSavedOn() const {
    return GameData::GetInstance().IsSoundOn();
}

void ZoButtonSound::ToggleSound() {
    ZoSoundManager& sounds = ZoSoundManager::GetInstance();
    // The new state comes from the sound manager, while the icons flip from what they show.
    sounds.SetSoundEnabled(!sounds.IsSoundEnabled());
    FlipIcons();
}

void ZoButtonVibration::Declare(Settings& settings) {
    ZoSwitchButton::Declare(settings);
    settings.Require("vibrOff", iconOff);
    settings.Require("vibrOn", iconOn);
}

bool ZoButtonVibration::IsSavedOn() const {
    return GameData::GetInstance().IsVibrationOn();
}

void ZoButtonVibration::ToggleVibration() {
    GameData::GetInstance().SetVibration(!IsSavedOn());
    FlipIcons();
}

}  // namespace varnock
