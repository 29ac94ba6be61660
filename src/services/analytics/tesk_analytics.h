/*
 * Carries skin and level events from static calls to the listeners that the factory has put
 * together. An event enters through TeskAnanlyticsController, goes to the manager that the factory
 * built, and from there to ServiceTeskAnalytics, which calls the game-events service. The manager
 * is itself a listener, so callers need only the interface, and managers can be nested. Starting,
 * failing and finishing a level reach the service; the other five events throw, and nothing on
 * this path catches the exception, so it comes out at the static call.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/phone/analytics.h"

namespace varnock::Mavo {

/// A listener to skin and level events.
class ITeskAnalyticsEvent {
public:
    // Listeners are owned and deleted through pointers to this type, so the destructor must be
    // virtual.
    virtual ~ITeskAnalyticsEvent() = default;
    virtual void OnSkinUsingChange(std::string_view skinId) = 0;
    virtual void OnSkinBuy(std::string_view skinId) = 0;
    virtual void OnSkinLottery(std::string_view skinId) = 0;
    virtual void OnLevelStart(std::string_view levelId) = 0;
    virtual void OnLevelFail(std::string_view levelId) = 0;
    virtual void OnLevelRevive(std::string_view levelId) = 0;
    virtual void OnLevelFinished(std::string_view levelId) = 0;
    virtual void OnLevelSkip(std::string_view levelId) = 0;
};

/// Passes each event to its listeners in the order they were added.
class TeskAnalyticsEventManager : public ITeskAnalyticsEvent {
public:
    /// Null is ignored.
    void AddAnalyticsListener(std::unique_ptr<ITeskAnalyticsEvent> listener);

    void OnSkinUsingChange(std::string_view id) override {
        Tell(&ITeskAnalyticsEvent::OnSkinUsingChange, id);
    }
    void OnSkinBuy(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnSkinBuy, id); }
    void OnSkinLottery(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnSkinLottery, id); }
    void OnLevelStart(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnLevelStart, id); }
    void OnLevelFail(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnLevelFail, id); }
    void OnLevelRevive(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnLevelRevive, id); }
    void OnLevelFinished(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnLevelFinished, id); }
    void OnLevelSkip(std::string_view id) override { Tell(&ITeskAnalyticsEvent::OnLevelSkip, id); }

private:
    // Calls that member on every listener. The id is a view, not a copy, so a listener that keeps
    // it must copy the text.
    void Tell(void (ITeskAnalyticsEvent::*event)(std::string_view), std::string_view id);

    // Owns the listeners; they are destroyed together with the manager.
    std::vector<std::unique_ptr<ITeskAnalyticsEvent>> iTeskAnalyticsEvent;
};

/// Sends level events to the game-events service. Those it has no counterpart for throw std::logic_error.
class ServiceTeskAnalytics : public ITeskAnalyticsEvent {
public:
    // The parameter is unnamed because the id plays no part: Refuse throws whatever it is.
    void OnSkinUsingChange(std::string_view) override { Refuse(); }
    void OnSkinBuy(std::string_view) override { Refuse(); }
    void OnSkinLottery(std::string_view) override { Refuse(); }
    void OnLevelStart(std::string_view id) override { platform::GameEvents::StartLevel(id); }
    void OnLevelFail(std::string_view id) override { platform::GameEvents::FailLevel(id); }
    void OnLevelRevive(std::string_view) override { Refuse(); }
    void OnLevelFinished(std::string_view id) override { platform::GameEvents::FinishLevel(id); }
    void OnLevelSkip(std::string_view) override { Refuse(); }

private:
    [[noreturn]] static void Refuse();
};

struct TeskAnalyticsFactory {
    /// A manager with one ServiceTeskAnalytics.
    static std::unique_ptr<ITeskAnalyticsEvent> CreatTeskAnalytics();
};

/// The static way in to the factory's listeners.
class TeskAnanlyticsController {
public:
    static void OnSkinUsingChange(std::string_view skinId) { Listeners().OnSkinUsingChange(skinId); }
    static void OnSkinBuy(std::string_view skinId) { Listeners().OnSkinBuy(skinId); }
    static void OnSkinLottery(std::string_view skinId) { Listeners().OnSkinLottery(skinId); }
    static void OnLevelStart(std::string_view levelId) { Listeners().OnLevelStart(levelId); }
    static void OnLevelFail(std::string_view levelId) { Listeners().OnLevelFail(levelId); }
    static void OnLevelRevive(std::string_view levelId) { Listeners().OnLevelRevive(levelId); }
    static void OnLevelFinished(std::string_view levelId) { Listeners().OnLevelFinished(levelId); }
    static void OnLevelSkip(std::string_view levelId) { Listeners().OnLevelSkip(levelId); }

private:
    // Built on the first event, once even when threads race for it, and kept until the program
    // ends.
    static ITeskAnalyticsEvent& Listeners();
};

}  // namespace varnock::Mavo
