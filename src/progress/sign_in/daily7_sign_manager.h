#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "progress/sign_in/daily7_sign_data.h"

namespace varnock {

/// Keeps the week's sign-ins. Weeks run from Monday to Sunday; the panel pays the rewards.
class Daily7SignManager : public Singleton<Daily7SignManager> {
public:
    static constexpr char locKey[] = "Daily Sign Data";

    /// Carries whether a sign-in is due.
    Signal<bool> ActOnSignRedStateChange;

    /// This week's record, with the days that passed unsigned marked as missed. One that is absent, damaged
    /// or of another week is replaced first, so midnight may pass at any time.
    const Daily7SignData& Data() { return Refreshed(); }
    /// Brings the record up to date and announces whether a sign-in is due.
    void CheckWeekDataRefresh();

    bool isTodayNeedToSign();
    void SignToDay();
    /// Whether a video may add a sign: once a day, until the week has seven.
    bool isCanSignAddDay();
    void SignAddDay();
    /// Marks a milestone as claimed.
    void GetTotalSignReward(int totalDay);

    static bool IsInSameWeek(DateTime start, DateTime end);
    /// 1 for a day still to come this week, 0 for today, -1 for one that is past.
    static int CampareWeekDayToDayNow(Weekday dayOfWeek);
    /// Monday 1 to Sunday 7.
    static int ConverWeek(Weekday dayOfWeek) { return static_cast<int>(dayOfWeek.iso_encoding()); }

private:
    Daily7SignData& Refreshed();
    void CountSign();
    void Save();

    std::optional<Daily7SignData> record_;
};

}  // namespace varnock
