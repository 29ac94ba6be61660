#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "services/ads/ad_config.h"

/// Small services: links out of the game, random picks, stored times and stopwatches.
namespace varnock::Mavo::Utilities {

/// An answer is kept for the rest of the run. A platform that cannot tell logs an error and answers false.
bool IsInstallApp(const std::string& packageAndroidName, std::string_view packageIOSName);

// The first two open a store page on the phone platforms and do nothing on the others.
void RateApp();
void ShowMoreGames();
void OpenFacebookPage();
void OpenTwitterPage();
void ContactUs();

/// Percent-encodes all but letters, digits and "-_.~". A space becomes "%20".
std::string EscapeURL(std::string_view url);
/// What follows the last "/". An address without one is logged as an error.
std::optional<std::string> GetNameForUrl(std::string_view url);
std::vector<std::uint8_t> ConcatBytes(std::span<const std::vector<std::uint8_t>> sourceBytesArray);

/// The numbers from 0 to length - 1 in random order.
std::vector<int> GenerateShuffleIndices(int length);
/// True when the weight is at least a random number from 0 to 99.
bool GetRandomByWeigth(int weigthToTrue);
/// An index with a chance in proportion to its weight. With no weight at all: the last index, or 0 when there
/// is none.
int GetIdxByWeigthForList(std::span<const int> weigth);
/// The same over ad sources. With no weight at all: 0.
inline int GetIdxByWeigthForList(std::span<const Flow> flows) {
    return AdUtilites::GetIdxByWeigthForList(flows);
}

// Times under plain preference keys.
void StoreTime(std::string_view ppkey, DateTime time);
DateTime GetTime(std::string_view ppkey, DateTime defaultTime);

/// Starts a stopwatch and gives its code.
int RecordTimeSpanStart();
/// Ends that stopwatch and logs the millisecond part of its time.
void ShowLogSpanWatch(int swHash, std::string_view tag);

}  // namespace varnock::Mavo::Utilities
