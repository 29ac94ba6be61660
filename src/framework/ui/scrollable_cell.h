#pragma once

#include <any>

#include "engine/scene/game_object.h"

namespace varnock {

class ScrollableAreaController;

/// One reusable cell of a `ScrollableAreaController`. Each binding calls `Init`, then `ConfigureCellData`.
class ScrollableCell : public Component {
public:
    /// Hides it while it has no data.
    bool deactivateIfNull = true;

    void Declare(Settings& settings) override;

    /// `data` is empty for an index outside the list. An override calls the base first.
    virtual void Init(ScrollableAreaController& owner, const std::any& data, int index);
    /// Draws the data.
    virtual void ConfigureCellData() {}
    void ConfigureCell() { ConfigureCellData(); }

    const std::any& DataObject() const { return dataObject; }
    void SetDataObject(std::any data);
    int DataIndex() const { return dataIndex; }

protected:
    Ref<ScrollableAreaController> controller;
    std::any dataObject;
    int dataIndex = 0;
};

}  // namespace varnock
