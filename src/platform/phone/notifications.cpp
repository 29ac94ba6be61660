/*
 * Writes each reminder as one journal line with its delay, texts, icons and the small icon's
 * color. Nothing is remembered between calls, so CancelAll just adds its own line, whether or not
 * anything was scheduled.
 */
#include "platform/phone/notifications.h"

#include "platform/codecs/dates.h"
#include "platform/device.h"

namespace varnock::platform::Notifications {

void Schedule(const Notification& notification) {
    const Color color = notification.smallIconColor;
    Device::JournalOf(JournalKind::notifications)
        .Add(fmt::format("in {}: {}: {} (small icon {} in {} {} {} {}, large icon {})",
                         FormatTimeSpan(notification.delay), notification.title, notification.text,
                         notification.smallIcon, color.r, color.g, color.b, color.a, notification.largeIcon));
}

void CancelAll() {
    Device::JournalOf(JournalKind::notifications).Add("cancel all");
}

}  // namespace varnock::platform::Notifications
