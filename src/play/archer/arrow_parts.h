#pragma once

#include "play/archer/arrow_controller.h"

namespace varnock {

/// On the object of one of an arrow's colliders: the way from what was touched to the arrow.
class ArrowPart : public Component {
public:
    Ref<ArrowController> context;

    void Declare(Settings& settings) override;
};

class ArrowHeadController : public ArrowPart {
private:
    void OnTriggerEnter(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override { OnTriggerEnter(contact); }
};

class ArrowBodyController : public ArrowPart {
private:
    void OnCollisionEnter(const Contact& contact) override;
};

class ArrowRopeDestructorController : public ArrowPart {};

}  // namespace varnock
