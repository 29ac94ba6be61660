#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The game's tuning values and fixed names.
namespace varnock::Constants {

// Depth of each kind of object on the field. Smaller is nearer the viewer.
inline constexpr float WATER_BACK_Z = 0.6f;
inline constexpr float CLOUD_Z = 0.6f;
inline constexpr float BACKGROUND_Z = 0.55f;
inline constexpr float ROPE_Z = 0.5f;
inline constexpr float STATIC_BRICK_Z = 0.3f;
inline constexpr float STATIC_WOOD_BACK_Z = 0.2f;
inline constexpr float STATIC_WOOD_FRONT_Z = 0.15f;
inline constexpr float ISLAND_Z = 0.13f;
inline constexpr float DYNAMIC_WOOD_Z = 0.1f;
inline constexpr float WATER_Z = 0.0f;
inline constexpr float ROPE_FRONT_Z = -0.001f;
inline constexpr float HUMAN_Z = -0.3f;
inline constexpr float ARROW_Z = -0.35f;
inline constexpr float WATER_SPLASH_Z = -0.39f;
inline constexpr float FRONTGROUND_Z = -0.4f;
inline constexpr float WATER_FRONT_Z = -0.4f;
inline constexpr float BONUS_Z = -0.5f;
inline constexpr float SOUL_Z = -0.55f;
inline constexpr float BOW_Z = -0.6f;
inline constexpr float AIMING_ARROW_Z = -0.7f;

// Aiming and shooting. Offsets are in logical units, speeds in field units a second, angles in degrees.
inline constexpr float WRONG_DISTANCE_OFFSET =
    220.0f;  ///< A press this near the bow leaves no room to draw it.
inline constexpr float MIN_OFFSET_TO_START_STRETCH = 50.0f;
inline constexpr float MIN_OFFSET_TO_UPDATE_BOW_ROTATION = 10.0f;
inline constexpr float MIN_SHOOTING_POWER = 10.0f;
inline constexpr float MAX_SHOOTING_POWER = 60.0f;
inline constexpr float SHOOT_TIMEOUT = 0.25f;  ///< Seconds from a shot to the next aim.
inline constexpr float BONUS_ARROW_VELOCIY = 1000.0f;
inline constexpr float STICK_IN_LUFT_ANGLE = 8.0f;  ///< How far a stuck arrow wobbles.
inline constexpr float STICK_IN_SOFT_LUFT_ANGLE = 5.0f;
inline constexpr float STICK_IN_MIN_VELOCITY = 800.0f;
inline constexpr float INJURE_MIN_DAMAGE_VELOCITY = 300.0f;
inline constexpr float INJURE_MIN_DAMAGE_VELOCITY_AFTER_CONTACT = 800.0f;

// Targets, skins and music.
inline constexpr float ROPE_SEGMENT_SIZE = 10.0f;
inline constexpr float DIE_VELOCITY = 0.06f;  ///< Speed of a dying target's animation.
inline constexpr float HAT_PROBABILITY = 0.5f;
inline constexpr int SKIN_PRICE = 200;
inline constexpr int FREE_FACEBOOK_SKIN_ID = -10;
inline constexpr float MUSIC_VOLUME = 0.4f;

// Layout, and transitions in seconds.
inline constexpr float FIELD_WIDTH = 1000.0f;
inline constexpr float FIELD_HEIGHT = 550.0f;
inline constexpr float ASSETS_WIDTH = 1000.0f;
inline constexpr float ASSETS_HEIGHT = 1333.0f;
inline constexpr float BANNER_SIZE = 100.0f;
inline constexpr float HOR_SCROLL_TRANSITION_VALUE = 1500.0f;
inline constexpr float FIRST_LEVEL_OFFSET_X = 300.0f;
inline constexpr float LEVEL_TRANSITION_TIME = 1.5f;
inline constexpr float INTERFACE_TRANSITION_TIME = 0.8f;
inline constexpr float BOW_ADVANCE_TIME_DELTA = 0.5f;
inline constexpr float TRANSITION_TIME = 0.7f;
inline constexpr glm::vec3 OFFSET_LEFT{-HOR_SCROLL_TRANSITION_VALUE, 0.0f, 0.0f};
inline constexpr glm::vec3 OFFSET_RIGHT{HOR_SCROLL_TRANSITION_VALUE, 0.0f, 0.0f};
inline constexpr glm::vec2 OUT_OF_BOUNDS_POS{1000.0f, 1000.0f};  ///< Stands for "no tap".

// Sharing.
inline constexpr int SHARE_IMAGE_WIDTH = 512;
inline constexpr int ROUNDS_BETWEEN_SHARE = 4;
inline constexpr int SHARE_MIN_SCORE = 10;

// Measured by the state manager when the play scene starts; zero until then.
inline float SCREEN_HEIGHT = 0.0f;
inline float ASPECT_RATIO = 0.0f;  ///< Height over width.
inline bool LONG_DEVICE = false;
inline float H_DIFF = 0.0f;
inline int SHARE_IMAGE_HEIGHT = 0;
inline float VERT_SCROLL_TRANSITION_VALUE = 0.0f;

// Defaults that the remote settings of the same names replace.
inline int INTERSTITIALS_FREQUENCY = 4;
inline int ROUNDS_BETWEEN_RESURRECTIONS = 7;
inline int SCORE_TO_OFFER_RESURRECTION = 5;
inline int ADS_REWARD_AMOUNT = 25;
inline bool HAS_BOTTOM_BANNER = false;
inline bool IS_CONTINUE_FOR_STARS = false;
inline int CONTINUE_FOR_STARS_COST = 30;

inline bool DEBUG_MODE = false;

// Tags that contact handlers tell objects apart by.
inline constexpr char TAG_UNTAGGED[] = "Untagged";
inline constexpr char TAG_BOW[] = "bow";
inline constexpr char TAG_HANGMAN[] = "hangman";
inline constexpr char TAG_ARROW_BODY[] = "arrow_body";
inline constexpr char TAG_ARROW_HEAD[] = "arrow_head";
inline constexpr char TAG_BODY[] = "body";
inline constexpr char TAG_ROPE[] = "rope";
inline constexpr char TAG_DYNAMIC_WOOD[] = "dynamic_wood";
inline constexpr char TAG_STATIC_WOOD_FRONT[] = "static_wood_front";
inline constexpr char TAG_STATIC_WOOD_BACK[] = "static_wood_back";
inline constexpr char TAG_BONUS_BOW[] = "bonus_bow";
inline constexpr char TAG_COIN[] = "coin";
inline constexpr char TAG_STATIC_BRICK[] = "static_brick";
inline constexpr char TAG_CLOUD[] = "cloud";
inline constexpr char TAG_FRONTGROUND[] = "frontground";
inline constexpr char TAG_BACKGROUND[] = "background";
inline constexpr char TAG_ISLAND[] = "island";
inline constexpr char TAG_FISH[] = "fish";
inline constexpr char TAG_ROPE_OBJECT[] = "rop_obj";
inline constexpr char TAG_CACTUS_THORN[] = "cactus_thorn";

// Analytics events.
inline constexpr char EVENT_RESURRECT[] = "event_resurrect";
inline constexpr char EVENT_CANCEL_RESURRECT[] = "event_cancel_resurrection";
inline constexpr char EVENT_RUN_CHALLENGE[] = "event_run_challenge";
inline constexpr char EVENT_COMPLETE_CHALLENGE[] = "event_complete_challenge";
inline constexpr char EVENT_FAIL_CHALLENGE[] = "event_fail_challenge";
inline constexpr char EVENT_END_GAME[] = "event_end_game";
inline constexpr char EVENT_END_CHALLENGE[] = "event_end_challenge";
inline constexpr char EVENT_UNLOCK_SKIN[] = "event_unlock_skin";
inline constexpr char EVENT_REWARDED_VIDEO[] = "event_rewarded_video";
inline constexpr char EVENT_RUN_ENDLESS_GAME[] = "event_run_endless_game";
inline constexpr char EVENT_BUY_ARMOR_UPGRADE[] = "event_buy_armor_upgrade";
inline constexpr char EVENT_BUY_STAR_UPGRADE[] = "event_buy_star_upgrade";
inline constexpr char EVENT_BUY_AIM_UPGRADE[] = "event_buy_aim_upgrade";
inline constexpr char EVENT_BUY_HEALTH_UPGRADE[] = "event_buy_health_upgrade";
inline constexpr char EVENT_SHARE_TOUCH[] = "event_share_touch";

// Ids at the online-games service; content/config/online_games.yaml gives their titles.
inline constexpr char ANDROID_ACHIEVEMENT_SCORE_30[] = "score_30";
inline constexpr char ANDROID_ACHIEVEMENT_SCORE_40[] = "score_40";
inline constexpr char ANDROID_ACHIEVEMENT_SCORE_50[] = "score_50";
inline constexpr char ANDROID_ACHIEVEMENT_SCORE_80[] = "score_80";
inline constexpr char ANDROID_ACHIEVEMENT_SCORE_100[] = "score_100";
inline constexpr char ANDROID_ACHIEVEMENT_UNLOCK_1[] = "unlock_1";
inline constexpr char ANDROID_ACHIEVEMENT_UNLOCK_3[] = "unlock_3";
inline constexpr char ANDROID_ACHIEVEMENT_UNLOCK_5[] = "unlock_5";
inline constexpr char ANDROID_ACHIEVEMENT_UNLOCK_10[] = "unlock_10";
inline constexpr char ANDROID_ACHIEVEMENT_UNLOCK_20[] = "unlock_20";
inline constexpr char ANDROID_LEADERBOARD_ID[] = "best_score";
inline constexpr char IOS_ACHIEVEMENT_SCORE_30[] = "";
inline constexpr char IOS_ACHIEVEMENT_SCORE_40[] = "";
inline constexpr char IOS_ACHIEVEMENT_SCORE_50[] = "";
inline constexpr char IOS_ACHIEVEMENT_SCORE_80[] = "";
inline constexpr char IOS_ACHIEVEMENT_SCORE_100[] = "";
inline constexpr char IOS_ACHIEVEMENT_UNLOCK_1[] = "";
inline constexpr char IOS_ACHIEVEMENT_UNLOCK_3[] = "";
inline constexpr char IOS_ACHIEVEMENT_UNLOCK_5[] = "";
inline constexpr char IOS_ACHIEVEMENT_UNLOCK_10[] = "";
inline constexpr char IOS_ACHIEVEMENT_UNLOCK_20[] = "";
inline constexpr char IOS_LEADERBOARD_ID[] = "line_highscore";

// The game is in no store, so its page is on a host reserved for examples.
inline constexpr char ANDROID_RATE_URL[] = "https://store.example/apps/details?id=org.varnock.game";
inline constexpr const char* ANDROID_DOWNLOAD_URL = ANDROID_RATE_URL;
inline constexpr char IOS_RATE_URL[] = "";
inline constexpr char IOS_DOWNLOAD_URL[] = "";
inline constexpr char LIKE_URL[] = "";

}  // namespace varnock::Constants
