/*
 * Makes creatures react on the spot to a hit and then settle again. A FlinchingCreature plays its
 * animation once per arrow, and Update() returns it to rest before it can flinch again.
 * GriffinController keeps no such state: each touch of an arrow's head restarts its animation and
 * its hop.
 */
#include "play/creatures/flinching.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/ui/zo_frame_animation.h"
#include "services/audio/audio_controller.h"

namespace varnock {
namespace {

constexpr float FLINCH_FRAME_TIME = 0.07f;
constexpr float FLINCH_HOLD_TIME = 0.1f;
constexpr float FLINCH_VOLUME = 0.7f;
constexpr float GRIFFIN_VOLUME = 0.4f;
constexpr float HOP_HEIGHT = 18;
constexpr float HOP_TIME = 0.4f;

}  // namespace

// The tag is what scares it besides an arrow's body: a thorn for this one, any untagged object for
// the lizard.
CatController::CatController() : FlinchingCreature(Constants::TAG_CACTUS_THORN, &ProjectSetting::owl) {}

lizardController::lizardController() : FlinchingCreature(Constants::TAG_UNTAGGED, &ProjectSetting::lizard) {}

void FlinchingCreature::OnTriggerEnter(const Contact& contact) {
    if (contact.OtherTag() != Constants::TAG_ARROW_BODY && contact.OtherTag() != alsoFears_) return;
    // An object that has caused a flinch never causes another. One that arrives during a flinch is
    // ignored but not recorded, so a later contact with it can still count.
    if (activated_ || std::ranges::count(arrows_, Ref(contact.OtherObject())) > 0) return;
    arrows_.emplace_back(contact.OtherObject());
    activated_ = true;
    activateTime_ = 0;

    const auto animation = Object().GetComponent<ZoFrameAnimation>();
    animation->frameTime = FLINCH_FRAME_TIME;
    // Frame 0 is the resting picture that Update() goes back to, so the flinch begins at frame 1.
    animation->GotoAndPlay(1);
    Mavo::AudioController::Play(ProjectSetting::Get().*cry_, FLINCH_VOLUME);
}

void FlinchingCreature::Update() {
    if (!activated_) return;
    const auto animation = Object().GetComponent<ZoFrameAnimation>();
    // The hold is timed only while the last frame shows, so changing the animation's length does
    // not cut into it.
    if (animation->currentFrame != animation->LastFrame()) return;
    activateTime_ += Time::Delta();
    // With frames of 0.04 s the sum reaches 0.12 on the third, which ends the hold.
    if (activateTime_ <= FLINCH_HOLD_TIME) return;
    animation->GotoAndStop(0);
    // From here a new arrow can startle it again; the list of earlier ones is kept.
    activated_ = false;
}

void GriffinController::OnTriggerEnter(const Contact& contact) {
    // Only the head counts, so the body of the same arrow following it does not start a second
    // hop.
    if (contact.OtherTag() != Constants::TAG_ARROW_HEAD) return;
    ZoSoundManager::GetInstance().PlaySound(Sounds::GRIFFIN, GRIFFIN_VOLUME);
    Object().GetComponent<ZoFrameAnimation>()->GotoAndPlay(1);
    // A hop in progress lands first, or each one would start higher than the last.
    Tween::FinishAll(Object());
    // The target is its own position, so it rises 18 units and lands where it stood.
    Tween::LocalJump(Object(), Object().LocalPosition(), HOP_HEIGHT, 1, HOP_TIME);
}

}  // namespace varnock
