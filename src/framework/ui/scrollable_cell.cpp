/*
 * Holds what a cell was last bound to, its owner, data and index, so that one object can stand for
 * different entries in turn.
 */
#include "framework/ui/scrollable_cell.h"

#include "engine/templates/settings.h"
#include "framework/ui/scrollable_area_controller.h"

namespace varnock {

void ScrollableCell::Declare(Settings& settings) {
    settings.Add("deactivateIfNull", deactivateIfNull);
}

void ScrollableCell::Init(ScrollableAreaController& owner, const std::any& data, int index) {
    controller = owner;
    dataObject = data;
    dataIndex = index;
    if (deactivateIfNull) Object().SetActive(data.has_value());
}

// Changes this cell alone: the owner's list keeps its entry, and the next Init overwrites this
// data.
void ScrollableCell::SetDataObject(std::any data) {
    dataObject = std::move(data);
    ConfigureCellData();
}

}  // namespace varnock
