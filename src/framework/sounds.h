/*
 * Names the sounds that are passed to ZoSoundManager as strings. PlaySound looks a name up in
 * AudioPool first and, when the pool lacks it, loads the file of that name below "sound/". A
 * changed value must therefore still match the pool entry or the file, or the sound is skipped
 * with a warning.
 */
#pragma once

/// The clips of ZoSoundManager, by their path below "sound/".
namespace varnock::Sounds {

// PlayMusic loads this one directly, without the pool, and loops it at 0.3 of the music volume: a
// setting of 0.5 plays it at 0.15.
inline constexpr char MUSIC[] = "music";
inline constexpr char CLICK[] = "click";
inline constexpr char CLOSE[] = "close";
inline constexpr char UNLOCK[] = "unlock";
inline constexpr char COIN[] = "coin";
inline constexpr char NEW_HIGHSCORE[] = "new_highscore";
inline constexpr char NEW_SKIN[] = "new_skin";
inline constexpr char BOW_SHOOT[] = "bow_shoot";
inline constexpr char BOW_STRETCH[] = "bow_stretch";
// Numbered variants count as separate names in the once-per-frame check, so cut_rope_1 and
// cut_rope_2 can start in the same frame, but cut_rope_1 cannot start twice.
inline constexpr char CUT_ROPE_1[] = "cut_rope_1";
inline constexpr char CUT_ROPE_2[] = "cut_rope_2";
inline constexpr char CUT_ROPE_3[] = "cut_rope_3";
inline constexpr char FROG[] = "frog";
inline constexpr char STICK_IN_WOOD[] = "stick_in_wood";
inline constexpr char DUCK[] = "duck";
inline constexpr char CAT[] = "cat";
inline constexpr char PHOTO[] = "photo";
inline constexpr char BUY[] = "buy";
inline constexpr char BUBBLE[] = "bubble";
inline constexpr char STICK_IN_BODY_1[] = "stick_in_body_1";
inline constexpr char STICK_IN_BODY_2[] = "stick_in_body_2";
inline constexpr char STICK_IN_BODY_3[] = "stick_in_body_3";
inline constexpr char ARROW_HEAD_CONTACT[] = "arrow_head_contact";
inline constexpr char CRY_1[] = "cry_1";
inline constexpr char CRY_2[] = "cry_2";
inline constexpr char CRY_3[] = "cry_3";
inline constexpr char CRY_4[] = "cry_4";
inline constexpr char CRY_5[] = "cry_5";
inline constexpr char CRY_6[] = "cry_6";
inline constexpr char CRY_7[] = "cry_7";
inline constexpr char WATER_SPLASH[] = "water_splash";
inline constexpr char DIE[] = "die";
inline constexpr char REBOUND[] = "rebound";
inline constexpr char RAVEN_FLY[] = "raven_fly";
inline constexpr char SPARROW_FLY[] = "sparrow_fly";
inline constexpr char BREAK_GLASS[] = "break_glass";
inline constexpr char CHALLENGE_COMPLETED[] = "challenge_completed";
inline constexpr char CHALLENGE_FAILED[] = "challenge_failed";
inline constexpr char GRIFFIN[] = "griffin";

}  // namespace varnock::Sounds
