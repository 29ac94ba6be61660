/*
 * Gathers independent helpers that pass requests to the platform, the preferences and the random
 * generator. Links are read from `AppInfo` and opened by the platform, and times are stored as
 * binary date text. The state kept between calls is the answers about installed apps and the
 * running stopwatches, which a start adds under a new code and a log call takes out again.
 */
#include "services/utilities.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/random.h"
#include "framework/extensions/strings.h"
#include "platform/codecs/dates.h"
#include "platform/device.h"
#include "platform/net/http.h"
#include "platform/phone/links.h"
#include "services/app_info.h"

namespace varnock::Mavo::Utilities {
namespace {

using platform::Device;
using Stopwatch = std::chrono::steady_clock;

std::map<std::string, bool> installedApps;
std::map<int, Stopwatch::time_point> stopwatches;
int lastStopwatch = 0;

void OpenStorePage(const std::string& onAndroid, const std::string& onIPhone) {
    if (Device::Platform() == platform::PlatformKind::Android) platform::OpenUrl(onAndroid);
    if (Device::Platform() == platform::PlatformKind::IPhone) platform::OpenUrl(onIPhone);
}

}  // namespace

bool IsInstallApp(const std::string& packageAndroidName, std::string_view /*packageIOSName*/) {
    if (const auto known = installedApps.find(packageAndroidName); known != installedApps.end())
        return known->second;
    // This tests whether there is an answer, not what it says: a definite false is stored too.
    // Without an answer nothing is stored, so the next call asks and logs again.
    if (const auto installed = platform::IsAppInstalled(packageAndroidName))
        return installedApps[packageAndroidName] = *installed;
    Log::Error("Find Install App error this platform cannot list its apps");
    return false;
}

void RateApp() {
    OpenStorePage(AppInfo::Instance().PLAYSTORE_LINK, AppInfo::Instance().APPSTORE_LINK);
}

void ShowMoreGames() {
    OpenStorePage(AppInfo::Instance().PLAYSTORE_HOMEPAGE, AppInfo::Instance().APPSTORE_HOMEPAGE);
}

void OpenFacebookPage() {
    platform::OpenUrl(AppInfo::Instance().FACEBOOK_LINK);
}

void OpenTwitterPage() {
    platform::OpenUrl(AppInfo::Instance().TWITTER_LINK);
}

void ContactUs() {
    const AppInfo& app = AppInfo::Instance();
    const std::string subject = fmt::format("{} [{}] Support", app.APP_NAME, app.VersionStr);
    // The subject holds spaces and brackets, which must be escaped to stand in an address: "Game
    // [1.2] Support" begins "Game%20".
    platform::OpenUrl(fmt::format("mailto:{}?subject={}&body=", app.SUPPORT_EMAIL, EscapeURL(subject)));
}

std::string EscapeURL(std::string_view url) {
    return platform::EscapeUrl(url);
}

std::optional<std::string> GetNameForUrl(std::string_view url) {
    // "a/b.png" gives "b.png". An address that ends in "/" gives an empty text, not none.
    if (const auto slash = url.rfind('/'); slash != std::string_view::npos)
        return std::string(url.substr(slash + 1));
    Log::Error("GetNameForUrl method ' url is error");
    return std::nullopt;
}

std::vector<std::uint8_t> ConcatBytes(std::span<const std::vector<std::uint8_t>> sourceBytesArray) {
    std::vector<std::uint8_t> all;
    for (const auto& bytes : sourceBytesArray) all.insert(all.end(), bytes.begin(), bytes.end());
    return all;
}

std::vector<int> GenerateShuffleIndices(int length) {
    // A negative length gives an empty list, and the loop below does not run either.
    std::vector<int> indices(std::max(length, 0));
    std::iota(indices.begin(), indices.end(), 0);
    // Each place draws from itself and those after it, so a place once filled stays as it is. For
    // length 3 the choices are 3, 2 and 1, which makes the 6 orders equally likely; drawing from
    // the whole list each time would not.
    for (int i = 0; i < length; ++i) std::swap(indices[i], indices[Random::Range(i, length)]);
    return indices;
}

bool GetRandomByWeigth(int weigthToTrue) {
    // A weight of 30 is true for the draws 0 to 30. From 99 up it is always true, and below 0
    // never.
    return weigthToTrue >= Random::Range(0, 100);
}

int GetIdxByWeigthForList(std::span<const int> weigth) {
    // The sum of the weights need not fit an int.
    std::uint64_t remainder = 0;
    // A negative weight counts as 0, which also keeps it from wrapping round in the unsigned sum.
    for (const int weight : weigth) remainder += std::max(weight, 0);
    // The check avoids a remainder by zero when no index has any weight.
    const std::uint64_t drawn = remainder > 0 ? Random::Shared().Next() % remainder : 0;
    // Walks from the back, and after each subtraction `remainder` is the sum of the weights before
    // `index`. For weights 2, 3, 5 a draw of 3 is below 5, so index 2 is passed over, but not
    // below 2, so index 1 is returned. Index 0 needs no test, as it is all that is left.
    for (int index = static_cast<int>(weigth.size()) - 1; index > 0; --index) {
        remainder -= std::max(weigth[index], 0);
        if (drawn >= remainder) return index;
    }
    return 0;
}

void StoreTime(std::string_view ppkey, DateTime time) {
    Device::Prefs().SetString(ppkey, platform::FormatBinaryDate(time));
    Device::Prefs().Save();
}

DateTime GetTime(std::string_view ppkey, DateTime defaultTime) {
    // A text that is not a binary date gives the default.
    return platform::ParseBinaryDate(Device::Prefs().GetString(ppkey)).value_or(defaultTime);
}

int RecordTimeSpanStart() {
    // Counted up before use, so the first code is 1 and later starts do not reuse a running one.
    stopwatches[++lastStopwatch] = Stopwatch::now();
    return lastStopwatch;
}

void ShowLogSpanWatch(int swHash, std::string_view tag) {
    // Taking the entry out ends the stopwatch, so a second call with the same code logs the error.
    const auto stopwatch = stopwatches.extract(swHash);
    if (!stopwatch) return Log::Error("Stopwatch hash is not in dic ");
    // Whole seconds are dropped below: 2345 ms is logged as 345.
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(Stopwatch::now() - stopwatch.mapped());
    Extensions_Object::MoreDebugInfo(
        fmt::format("{} : {}", tag, (elapsed % std::chrono::seconds(1)).count()));
}

}  // namespace varnock::Mavo::Utilities
