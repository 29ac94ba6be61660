/*
 * A press leads to at most one of the two hooks, because Update and OnRelease both clear pressed_
 * before calling theirs. Dragging outside the item sets isExit_ until the next press, which rules
 * out the long hold but not the click.
 */
#include "framework/ui/item2_scroll_list_event.h"

#include "engine/core/time.h"
#include "engine/templates/settings.h"

namespace varnock {

void Item2ScrollList_Event::Declare(Settings& settings) {
    Widget::Declare(settings);
    settings.Add("DuratiOnHold", DuratiOnHold);
    settings.Add("M_ScrollList", M_ScrollList);
}

void Item2ScrollList_Event::OnPress(Vec2) {
    pressed_ = true;
    isExit_ = false;
    timePressStart_ = Time::Now();
}

void Item2ScrollList_Event::OnRelease(Vec2) {
    if (std::exchange(pressed_, false) && !(M_ScrollList && M_ScrollList->IsDragging())) OnePointUpTodo();
}

void Item2ScrollList_Event::Update() {
    if (!pressed_ || isExit_ || Time::Now() - timePressStart_ <= DuratiOnHold) return;
    pressed_ = false;
    LongHoldEventTodo();
}

}  // namespace varnock
