/*
 * Gives the object templates compile-time names, so that a misspelt constant stops the build,
 * which a misspelt path in a plain string would not. As inline constexpr arrays they have one
 * definition however many sources include them.
 */
#pragma once

/// Object templates, by their path below "prefabs/".
namespace varnock::AssetNames {

inline constexpr char EMPTY_OBJECT[] = "empty_object";
inline constexpr char WHITE[] = "white";
inline constexpr char GLOW[] = "glow";
inline constexpr char SPIKE[] = "spike";
inline constexpr char ENEMY[] = "enemy";
inline constexpr char COIN[] = "coin";
inline constexpr char CLOCK_BONUS[] = "clock_bonus";
inline constexpr char STAR[] = "star";
// The constant and its path need not agree in wording, so search for both when renaming a
// template.
inline constexpr char HAND[] = "hand_tutorial";
inline constexpr char GIFT_BOX[] = "gift_box";
inline constexpr char SHINING[] = "shining";
inline constexpr char COIN_MENU[] = "coin_menu";
inline constexpr char PLUS_LABEL[] = "plus_label";
inline constexpr char CIRCLE[] = "circle";
inline constexpr char RAY[] = "ray";
inline constexpr char COIN_BLINK[] = "blink_coin";
// These sit one folder deeper, and the folder is part of the name.
inline constexpr char LINE_GIFT[] = "messages/line_gift";
inline constexpr char LINE_GIFT_TIMER[] = "messages/line_gift_timer";
inline constexpr char LINE_TOGO[] = "messages/line_togo";
inline constexpr char LINE_UNLOCK_HERO[] = "messages/line_unlock_hero";
inline constexpr char LINE_REWARDED_VIDEO[] = "messages/line_rewarded_video";

}  // namespace varnock::AssetNames
