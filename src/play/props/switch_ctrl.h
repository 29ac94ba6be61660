#pragma once

#include <vector>

#include "engine/templates/event.h"

namespace varnock {

/// A button that changes its level once, when something hits it. Its first child is the part that is pressed
/// flat.
class SwitchCtrl : public Component {
public:
    /// The speed that a hit must exceed. Any touch presses a switch whose collider is a trigger.
    float impactRezistence = 5;
    std::vector<Ref<GameObject>> childrenToDestroy;
    /// Each is shown if it was hidden, and hidden if it was shown.
    std::vector<Ref<GameObject>> childrenToSwitchState;
    Event onSwitchON;

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;
    void SwitchOn(const Contact& contact);

    bool isImpact_ = false;
};

}  // namespace varnock
