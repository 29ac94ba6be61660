#pragma once

#include <string>

#include "engine/core/calendar.h"
#include "engine/core/math.h"

/// Reminders that a phone would show later. Here they are only written to the data folder's
/// logs/notifications.log.
namespace varnock::platform::Notifications {

struct Notification {
    TimeSpan delay{};
    std::string title;
    std::string text;
    Color smallIconColor{1, 1, 1, 1};
    std::string smallIcon;
    std::string largeIcon;
};

void Schedule(const Notification& notification);
void CancelAll();

}  // namespace varnock::platform::Notifications
