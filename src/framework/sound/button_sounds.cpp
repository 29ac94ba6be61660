/*
 * Adds a click listener to the Button on the same object and plays the clip chosen by the sound
 * type. Clicks and PlaySound both end in Play, which stays silent when the root object or its
 * settings record is absent.
 */
#include "framework/sound/button_sounds.h"

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "framework/project_setting.h"
#include "screens/shell/whole_game_ctrl.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

void Play(ButtonSoundType type) {
    if (!WholeGameCtrl::Exists() || !WholeGameCtrl::Instance().projectSetting) return;
    const ProjectSetting& setting = ProjectSetting::Get();
    // A Close button without a clip of its own falls back to the Button clip; if that is empty
    // too, nothing plays.
    const bool closes = type == ButtonSoundType::Close && setting.ButtonClose;
    if (const AudioClip& clip = closes ? setting.ButtonClose : setting.Button)
        Mavo::AudioController::Play(clip);
}

}  // namespace

void ButtonSounds::Declare(Settings& settings) {
    settings.Add("buttonSoundType", buttonSoundType);
}

// Awake uses the Button without testing for it, so its absence has to be caught here.
void ButtonSounds::Validate() const {
    if (!Object().GetComponent<Button>()) throw ContentError("ButtonSounds needs a Button");
}

// The type is copied into the listener here: a later change to buttonSoundType affects PlaySound
// but not clicks.
void ButtonSounds::Awake() {
    // Not tied to this component's life: a click that destroys its own screen is still heard.
    Object().GetComponent<Button>()->onClick.AddListener(Scene::Top(),
                                                         [type = buttonSoundType] { Play(type); });
}

void ButtonSounds::PlaySound() const {
    Play(buttonSoundType);
}

}  // namespace varnock
