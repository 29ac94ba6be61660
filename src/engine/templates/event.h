#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/templates/settings.h"

namespace varnock {

/// A setting that names operations to call, and takes listeners from code as well.
///
/// A template gives one call or a list of them: `Back` looks for a component that declares that operation on
/// the object itself and then on those above it, `crate.InitiativeImpact` looks on the named object, and
/// `OnButtonClick(true)` passes an argument.
class Event {
public:
    void AddListener(const Entity& owner, std::function<void()> listener) {
        listeners_.Connect(owner, std::move(listener));
    }
    /// False when invoking it would do nothing.
    bool IsBound() const { return !calls_.empty() || listeners_.HasListeners(); }

    /// The template's calls first, then the listeners.
    void Invoke() const;

    friend void ReadSetting(Event& event, const Node& node, GameObject* scope);
    friend void CopySetting(Event& event, Event& original, const CopyMap& copies);

private:
    struct Call {
        Ref<Component> target;
        std::string operation;
        Node argument;
    };

    static Call ReadCall(const Node& node, GameObject* scope);

    std::vector<Call> calls_;
    Signal<> listeners_;
};

}  // namespace varnock
