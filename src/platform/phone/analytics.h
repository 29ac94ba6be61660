#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The two analytics services. Both only write to the data folder's logs/analytics.log: nothing leaves the
// machine.
namespace varnock::platform {

/// Names and values, in the order they are sent.
using EventAttributes = std::vector<std::pair<std::string, std::string>>;

namespace EventLog {

void LogEvent(std::string_view name, const EventAttributes& parameters = {});

}  // namespace EventLog

namespace GameEvents {

void Start(std::string_view appKey, std::string_view channel);
/// While on, events are also written to the game's log.
void SetLogEnabled(bool enabled);

void Event(std::string_view name);
void Event(std::string_view name, std::string_view label);
void Event(std::string_view name, const EventAttributes& attributes);
void StartLevel(std::string_view levelId);
void FinishLevel(std::string_view levelId);
void FailLevel(std::string_view levelId);
void Bonus(int amount, int source);

}  // namespace GameEvents
}  // namespace varnock::platform
