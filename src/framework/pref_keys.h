#pragma once

/// Item keys of the local-data store. They name players' saved data: never change one.
namespace varnock::Const::PrefKeys {

inline constexpr char USER_ACCOUNT[] = "UserAccount";
inline constexpr char TimeSpanData[] = "TIME_SPAN_LOC_DATA";
inline constexpr char LocPlayerSkin[] = "LOC_PLAYER_SKIN_RECORD";
inline constexpr char TotalLoginDay[] = "TotalLoginDay";
inline constexpr char CheckINData[] = "CHECK_IN_DATA";
inline constexpr char FiveStarRate[] = "FiveStarRate";
inline constexpr char HadStarRate[] = "HadStarRate";
inline constexpr char UserData[] = "User_Data_Location";
inline constexpr char AdPlatformDefultSet[] = "AdPlatformDefultSet";
inline constexpr char AutoAdLoadingMode[] = "AutoAdLoadingMode";

/// Names of cooldowns.
namespace TimeSpanRecordKeys {
inline constexpr char OwnAdPolyCfgFrequencyTime[] = "OwnAdPoly_Frequency";
inline constexpr char RankListFrequencyTime[] = "RankList_Frequency";
}  // namespace TimeSpanRecordKeys

namespace GameSettingKeys {
inline constexpr char MusicVolume[] = "musicVolume";
inline constexpr char SoundVolume[] = "soundVolume";
}  // namespace GameSettingKeys

/// Kept so that no new item ever reuses these names.
namespace ListKeys {
inline constexpr char LastListInstanceIds[] = "LastListInstanceIds";
inline constexpr char CurLevel[] = "CurLevel";
}  // namespace ListKeys

}  // namespace varnock::Const::PrefKeys
