#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/motion/two_bone_solver.h"
#include "services/audio/audio_controller.h"

namespace varnock {

class ArrowController;

enum class Mood { Normal, Angry, Negative, Happy, Max };

/// The archer: aims with the bow in hand, then shoulders it and shows what came of the shot.
class CharacterCtrl : public Component {
public:
    /// The angle of `RoateRoot` for a level shot; 0 is straight down.
    static constexpr float AHEAD = 90;

    /// Chooses the voice.
    int CharacterId = 0;
    /// Arrows leave from here, along its x axis.
    Ref<GameObject> bowParent;
    /// Stand-ins for looking at the rig on its own; switched off in play.
    Ref<GameObject> fakeBow;
    Ref<GameObject> fakeFloor;
    /// Where the string hand is at the weakest and the strongest draw.
    float powerMinHandLocX = 0;
    float powerMaxHandLocX = 50;
    /// What turns with the aim.
    Ref<GameObject> RoateRoot;
    Ref<TwoBoneSolver> leftHandSolver;
    Ref<TwoBoneSolver> rightHandSolver;
    Ref<GameObject> leftHandTarget;
    Ref<GameObject> rightHandTarget;
    Ref<Animator> animator;
    /// The bow in the hands, and the one on the back.
    Ref<GameObject> RootBow;
    Ref<SpriteRenderer> browAtBack;
    /// The highest idle variant.
    int IdelBlendRange = 0;

    void Declare(Settings& settings) override;

    bool HasFemaleVoice() const;
    Mood CurrentMood() const { return curMood_; }

    /// Leans the body for that angle of `RoateRoot`.
    void SetRotate(float angleZ);
    void SetHandPow(float power);
    /// The pose after the shot is refused while the player is aiming again.
    void SetCharacterAniState(bool isFireOver);
    /// Any mood but `Normal` passes after a few seconds.
    void SetMood(Mood mood);
    /// Waits for this arrow's result; nobody hears of the previous arrow's any more.
    void SetLinkArrow(ArrowController& arc);

private:
    void Start() override;
    void OnDestroy() override;
    void Speak();
    void Say(const AudioClip& clip, float pitch);

    Ref<ArrowController> curAniLinkArrow_;
    bool isFireOver_ = false;
    Mood curMood_ = Mood::Max;
    /// The return to `Normal`, or while in it the change of idle variants.
    RoutineHandle moodTimer_;
    std::shared_ptr<Mavo::AudioCaseCustom> moodAudioCaseCustom_;
};

}  // namespace varnock
