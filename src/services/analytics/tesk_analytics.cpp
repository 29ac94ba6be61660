/*
 * Builds the one set of listeners on first use and fans each event out through a pointer to
 * member, so a single loop serves all eight events.
 */
#include "services/analytics/tesk_analytics.h"

#include <stdexcept>

namespace varnock::Mavo {

void TeskAnalyticsEventManager::AddAnalyticsListener(std::unique_ptr<ITeskAnalyticsEvent> listener) {
    if (listener) iTeskAnalyticsEvent.push_back(std::move(listener));
}

void TeskAnalyticsEventManager::Tell(void (ITeskAnalyticsEvent::*event)(std::string_view),
                                     std::string_view id) {
    // The call is virtual, so each listener runs its own override; one that throws ends the loop,
    // and those after it are not told.
    for (const auto& listener : iTeskAnalyticsEvent) (*listener.*event)(id);
}

void ServiceTeskAnalytics::Refuse() {
    throw std::logic_error("this event is not implemented by the game-events service");
}

std::unique_ptr<ITeskAnalyticsEvent> TeskAnalyticsFactory::CreatTeskAnalytics() {
    auto manager = std::make_unique<TeskAnalyticsEventManager>();
    manager->AddAnalyticsListener(std::make_unique<ServiceTeskAnalytics>());
    return manager;
}

ITeskAnalyticsEvent& TeskAnanlyticsController::Listeners() {
    static const auto listeners = TeskAnalyticsFactory::CreatTeskAnalytics();
    return *listeners;
}

}  // namespace varnock::Mavo
