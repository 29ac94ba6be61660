/*
 * Lists the component types of the play code for the engine's registry, grouped roughly by
 * subject. Each type needs its full definition here, hence the long row of headers. Shared bases
 * such as FleeingCreature and BonusDanamiciBase are not listed, as only their concrete subclasses
 * can be made.
 */
#include "play/components.h"

#include "engine/templates/registry.h"
#include "play/aim/trajectory.h"
#include "play/archer/arrow_parts.h"
#include "play/archer/bow_controller.h"
#include "play/archer/character_ctrl.h"
#include "play/bonuses/bonus.h"
#include "play/bonuses/coin_effects.h"
#include "play/bonuses/reward_balloon.h"
#include "play/camera/camera_fit.h"
#include "play/camera/camera_offset.h"
#include "play/camera/shake_camera.h"
#include "play/creatures/cactus.h"
#include "play/creatures/fleeing.h"
#include "play/creatures/flinching.h"
#include "play/creatures/swimming.h"
#include "play/effects/fx_manager.h"
#include "play/effects/ui_trail_effect.h"
#include "play/hangman/hangman_controller.h"
#include "play/levels/level.h"
#include "play/levels/level_loader.h"
#include "play/levels/levels.h"
#include "play/levels/track_editor.h"
#include "play/props/destructors.h"
#include "play/props/explosives.h"
#include "play/props/prop_behaviours.h"
#include "play/props/switch_ctrl.h"
#include "play/props/water.h"
#include "play/ropes/bottle_ctrl.h"
#include "play/ropes/rope.h"
#include "play/ropes/rope_creator.h"
#include "play/state/play_state.h"
#include "play/themes/scenery.h"

namespace varnock {

void RegisterPlayComponents() {
    Registry::Add<PlayState>();
    Registry::Add<Level, Levels, LevelObjectSettings, PlatLengthEditorSet, LevelLoader, TrackEditor>();
    Registry::Add<CloudController, DenamicBgThingAni, SinkingLand, SetBgCamera>();
    // CameraSize2D fits again in each LateUpdate(), so on a camera that also has CameraSize its
    // result would replace the other's.
    Registry::Add<CameraSize2D, CameraSize, CameraAdjust, CamRendImage, CameraOffset, ShakeCamera>();
    Registry::Add<BottleCtrl, RopeCreator, Rope, RopeSegment, HingjoinInMirror>();
    Registry::Add<ArrowController, ArrowHeadController, ArrowBodyController, ArrowRopeDestructorController>();
    Registry::Add<BowController, CharacterCtrl, AimDefault, AimTouchBar, Trajectory>();
    // CoinController is the coin an arrow takes in flight, while BonusCoinController only chimes
    // when a dropped coin lands.
    Registry::Add<CoinController, BonusCoinController, CoinsEffect, RewardBalloonCtrl, FxManager,
                  UITrailEffect>();
    // The first three differ just in the directions they hand to their common base: straight
    // ahead, ahead and behind, or three arrows 120 degrees apart.
    Registry::Add<BonusBowController, BonusTwoBowController, BonusThreeBowController,
                  BonusMoveBowController>();
    // These four share one reaction to being scared, and each supplies its own table entry and way
    // of moving off.
    Registry::Add<BirdController, RavenController, CamelController, FrogController>();
    // CatController and lizardController share the flinching base; GriffinController handles its
    // hits by itself.
    Registry::Add<CatController, lizardController, GriffinController, ScareCrowController>();
    Registry::Add<DuckController, FishController, SharkController, SubmarineController>();
    // CactusCtrl looks for a CactusThornCtrl on each thorn it makes. A thorn without one is still
    // placed, but reports nothing to the arrow.
    Registry::Add<CactusCtrl, CactusThornCtrl, Explosion, DestoryByExplosion, DestroyByImpact, SwitchCtrl>();
    Registry::Add<BottleController, SoundInImpact, Rigibody2DSolver, Rotate, ScaleProtector, Jellier>();
    Registry::Add<DestroyOverTime, TimeToDestory, OutOfBoundsDestructor, OutOfBoundsDestructorNoBody>();
    Registry::Add<WaterController, WaterPhysicsController, SplashController, ParticleTriggerScript>();
    Registry::Add<DragPhysics, SkipMasking, SpriteMaskingPart>();
    Registry::Add<HangmanController, HealthBarController, HatController, SoulController, BubbleHint>();
}

}  // namespace varnock
