/*
 * Switches the archer between aiming and the pose after the shot, and gives each result a mood and
 * a voice. `SetLinkArrow` listens to the latest arrow; its result changes the pose first and the
 * mood second, because `SetMood` speaks only when `isFireOver_` is set. A timer then brings the
 * mood back to `Normal`, and aiming again silences the voice.
 */
#include "play/archer/character_ctrl.h"

#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/project_setting.h"
#include "framework/utils.h"
#include "play/archer/arrow_controller.h"
#include "play/archer/outfit.h"
#include "play/state/play_state.h"
#include "screens/bow_shop/shop_cfg_scriptable.h"

namespace varnock {
namespace {

using Mavo::AudioController;

constexpr int FEMALE_VOICE = 3;
constexpr float STRING_HAND_Y = 163;
constexpr float MOOD_TIME = 3;
constexpr float IDLE_VARIANT_TIME = 5;
constexpr float MIN_CHEER_PITCH = 0.9f;
constexpr float MAX_CHEER_PITCH = 1.15f;

}  // namespace

void CharacterCtrl::Declare(Settings& settings) {
    settings.Add("CharacterId", CharacterId);
    settings.Require("bowParent", bowParent);
    settings.Add("fakeBow", fakeBow);
    settings.Add("fakeFloor", fakeFloor);
    settings.Add("powerMinHandLocX", powerMinHandLocX);
    settings.Add("powerMaxHandLocX", powerMaxHandLocX);
    settings.Require("RoateRoot", RoateRoot);
    settings.Require("leftHandSolver", leftHandSolver);
    settings.Require("rightHandSolver", rightHandSolver);
    settings.Require("leftHandTarget", leftHandTarget);
    settings.Require("rightHandTarget", rightHandTarget);
    settings.Require("animator", animator);
    settings.Require("RootBow", RootBow);
    settings.Require("browAtBack", browAtBack);
    settings.Add("IdelBlendRange", IdelBlendRange);
}

void CharacterCtrl::Start() {
    if (fakeBow) fakeBow->SetActive(false);
    if (fakeFloor) fakeFloor->SetActive(false);
    // If the shop has no entry for the bow, the sprite already on the back stays.
    if (const ArrowItemInfo* bow = ShopCfgSCriptable::Get().FindBow(Outfit::CurrentBow()))
        browAtBack->sprite = bow->Sprite;
}

void CharacterCtrl::OnDestroy() {
    // Leaving for the title screen releases no sources by itself, so each round left would keep one.
    AudioController::StopStream(std::exchange(moodAudioCaseCustom_, {}), 0);
}

bool CharacterCtrl::HasFemaleVoice() const {
    return CharacterId == FEMALE_VOICE;
}

void CharacterCtrl::SetRotate(float angleZ) {
    animator->SetFloat("Blend", WrapAngle(angleZ));
}

void CharacterCtrl::SetHandPow(float power) {
    using namespace Constants;
    const float share = (power - MIN_SHOOTING_POWER) / (MAX_SHOOTING_POWER - MIN_SHOOTING_POWER);
    // The clamp keeps the hand between its two ends for any power. With the default ends 0 and 50,
    // a power halfway between the limits puts it at x = 25, and one below the minimum at 0.
    const float x = glm::mix(powerMinHandLocX, powerMaxHandLocX, std::clamp(share, 0.0f, 1.0f));
    leftHandTarget->SetLocalPosition(Vec3(x, STRING_HAND_Y, 0));
}

void CharacterCtrl::SetCharacterAniState(bool isFireOver) {
    // Refusing leaves `isFireOver_` untouched. If the player is already aiming, the mood that
    // follows the same result still shows, but nothing is said.
    if (isFireOver && PlayState::GetInstance()->isCurPointDown()) return;
    isFireOver_ = isFireOver;
    animator->Play(isFireOver ? "Default_FireOver Animation" : "Blend Tree Rotate");
    // The solvers hold the hands to their targets only while aiming; at weight 0 the arms follow
    // the animation. The bow is likewise shown in one place at a time, on the back or in the
    // hands.
    leftHandSolver->weight = rightHandSolver->weight = isFireOver ? 0 : 1;
    browAtBack->SetEnabled(isFireOver);
    RootBow->SetActive(!isFireOver);
    if (isFireOver) return;

    SetRotate(AHEAD);
    // The bow in hand is slack again; the string hand would otherwise stay where the last shot left it
    // until the next drag is long enough to aim.
    SetHandPow(Constants::MIN_SHOOTING_POWER);
    // Stopping a source of one's own also gives it back.
    AudioController::StopStream(std::exchange(moodAudioCaseCustom_, {}), 0);
}

void CharacterCtrl::SetLinkArrow(ArrowController& arc) {
    // This drops all listeners of the previous arrow, which also ends its watch for rest. A late
    // result from it can no longer change the pose while the new arrow flies.
    if (curAniLinkArrow_) curAniLinkArrow_->ClearCall();
    curAniLinkArrow_ = arc;
    arc.isThisArroHadSuccess.Connect(*this, [this](bool isSuccess) {
        curAniLinkArrow_ = nullptr;
        SetCharacterAniState(true);
        SetMood(isSuccess ? Mood::Happy : Mood::Angry);
    });
}

void CharacterCtrl::SetMood(Mood mood) {
    // Setting the same mood again does not restart its timer. `curMood_` begins as `Max`, so the
    // first call with `Normal` still gets through.
    if (std::exchange(curMood_, mood) == mood) return;
    animator->SetInteger("Mood", static_cast<int>(mood));
    // Without this, the old mood's return to `Normal` could cut the new mood short.
    moodTimer_.Stop();
    if (mood == Mood::Normal) {
        // The first variant is picked at once, then a new one every 5 seconds until another mood
        // stops the timer.
        moodTimer_ = CallEvery(0, IDLE_VARIANT_TIME, [this] {
            animator->SetInteger("Blend_Idle", Random::Range(0, IdelBlendRange + 1));
        });
    } else {
        moodTimer_ = CallAfter(MOOD_TIME, [this] { SetMood(Mood::Normal); });
        if (isFireOver_) Speak();
    }
}

void CharacterCtrl::Speak() {
    const ProjectSetting& clips = ProjectSetting::Get();
    const bool female = HasFemaleVoice();
    if (curMood_ == Mood::Negative) Say(Utils::AnyOf(female ? clips.letDown_female : clips.letDown_man), 1);
    if (curMood_ == Mood::Angry) Say(Utils::AnyOf(female ? clips.angry_female : clips.angry_man), 1);
    // A good shot cheers aloud only when no bottle is left to free. Cutting down one of two gives
    // the happy pose without a voice.
    if (curMood_ == Mood::Happy && PlayState::GetInstance()->bottlesToFree <= 0)
        Say(female ? clips.yeah_female : clips.yeah_man, Random::Range(MIN_CHEER_PITCH, MAX_CHEER_PITCH));
}

void CharacterCtrl::Say(const AudioClip& clip, float pitch) {
    // The source is taken at the first line spoken and kept for later ones. Aiming again or
    // destruction gives it back and empties the pointer, so the next line takes a new one.
    if (!moodAudioCaseCustom_)
        moodAudioCaseCustom_ = AudioController::GetCustomSource(true, Mavo::Audio_Type::Sound);
    // Stopping first means that a new line replaces the old one.
    moodAudioCaseCustom_->Stop();
    moodAudioCaseCustom_->Play(clip, pitch);
}

}  // namespace varnock
