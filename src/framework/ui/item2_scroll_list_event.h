#pragma once

#include "engine/widgets/scroll_view.h"

namespace varnock {

/// An item of a scrolling list that tells a click from a long press. Scrolling cancels both.
class Item2ScrollList_Event : public Widget {
public:
    float DuratiOnHold = 0.6f;
    Ref<ScrollView> M_ScrollList;

    void Declare(Settings& settings) override;

protected:
    virtual void LongHoldEventTodo() = 0;
    virtual void OnePointUpTodo() = 0;

    void OnEnable() override { pressed_ = false; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override { isExit_ = isExit_ || !Contains(point); }
    void OnRelease(Vec2 point) override;
    void OnCancel() override { pressed_ = false; }

private:
    void Update() override;

    bool pressed_ = false;
    bool isExit_ = false;
    double timePressStart_ = 0;
};

}  // namespace varnock
