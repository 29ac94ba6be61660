#pragma once

#include <functional>

#include "framework/states/updatable.h"

namespace varnock {

/// A piece of a screen that its state offers the pointer, in logical units.
class ZoGuiObject : public ZoGameObject {
public:
    bool inputEnabled = true;

    void Declare(Settings& settings) override;

    // True takes the event from the objects after this one.
    virtual bool OnMouseDown(float /*x*/, float /*y*/) { return false; }
    virtual bool OnMouseUp(float /*x*/, float /*y*/) { return false; }
    virtual bool OnMouseMove(float /*x*/, float /*y*/) { return false; }

    virtual void SetHandler(std::function<void()> /*handler*/) {}
    virtual void RunShowWithAlphaAnim(float /*delay*/) {}
    virtual void RunHideWithAlphaAnim(float /*delay*/) {}
};

}  // namespace varnock
