/*
 * Passes each event on to the platform's event log, with a number, when one is given, sent as text
 * under the key "value".
 */
#include "services/analytics/statistics_manager.h"

#include "platform/phone/analytics.h"

namespace varnock::Mavo {

void StatisticsManager::Report(std::string_view eventName) {
    platform::EventLog::LogEvent(eventName);
}

void StatisticsManager::Report(std::string_view eventName, int value) {
    platform::EventLog::LogEvent(eventName, {{"value", std::to_string(value)}});
}

}  // namespace varnock::Mavo
