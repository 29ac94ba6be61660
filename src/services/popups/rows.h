#pragma once

#include "engine/templates/template.h"
#include "framework/extensions/transform.h"

namespace varnock::Mavo {

/// Gives `parent` one active child of the template for each entry, reusing the children it has, and calls
/// `fill(row, entry)` with each child's `Row` component.
template <class Row, class Entries, class Fill>
void ShowRows(GameObject& parent, const Template& rowTemplate, const Entries& entries, Fill fill) {
    const int count = static_cast<int>(entries.size());
    const auto rows = Extensions_Transform::AddChild<Row>(parent, rowTemplate.Prototype(), count, true);
    for (int index = 0; index < count; ++index) fill(*rows[index], entries[index]);
}

}  // namespace varnock::Mavo
