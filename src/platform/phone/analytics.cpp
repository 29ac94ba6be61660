/*
 * Turns each event into one line, made of the service, the event's name and its key=value pairs,
 * and adds it to the analytics journal. The calls for game events all end in the Event overload
 * that takes attributes, the one place that can also echo the line to the log.
 */
#include "platform/phone/analytics.h"

#include "platform/device.h"

namespace varnock::platform {
namespace {

// Governs the echo only; the journal gets its line either way.
bool echoGameEvents = false;

std::string Record(std::string_view service, std::string_view name, const EventAttributes& attributes) {
    std::string line = fmt::format("{} {}", service, name);
    for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
    Device::JournalOf(JournalKind::analytics).Add(line);
    return line;
}

}  // namespace

void EventLog::LogEvent(std::string_view name, const EventAttributes& parameters) {
    Record("event-log", name, parameters);
}

namespace GameEvents {

void Start(std::string_view appKey, std::string_view channel) {
    Event("start", EventAttributes{{"key", std::string(appKey)}, {"channel", std::string(channel)}});
}

void SetLogEnabled(bool enabled) {
    echoGameEvents = enabled;
}

void Event(std::string_view name) {
    // Naming the type picks the overload with attributes, as a bare {} would fit the label too.
    Event(name, EventAttributes{});
}

void Event(std::string_view name, std::string_view label) {
    Event(name, EventAttributes{{"label", std::string(label)}});
}

void Event(std::string_view name, const EventAttributes& attributes) {
    const std::string line = Record("game-events", name, attributes);
    if (echoGameEvents) Log::Info("{}", line);
}

void StartLevel(std::string_view levelId) {
    Event("level_started", levelId);
}

void FinishLevel(std::string_view levelId) {
    Event("level_finished", levelId);
}

void FailLevel(std::string_view levelId) {
    Event("level_failed", levelId);
}

// Bonus(5, 2) is noted as "game-events bonus amount=5 source=2".
void Bonus(int amount, int source) {
    Event("bonus", EventAttributes{{"amount", std::to_string(amount)}, {"source", std::to_string(source)}});
}

}  // namespace GameEvents
}  // namespace varnock::platform
