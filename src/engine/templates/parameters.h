#pragma once

#include "engine/core/node.h"

namespace varnock {

/// Fills in a template's parameters throughout a tree. A value that is just `$name` becomes that parameter,
/// which may be a list or a map. Inside a text, `$name` and `$(name)` give its text, and `$(length / 2 - 4)`
/// does arithmetic.
void SubstituteParameters(Node& tree, const Node& parameters);

}  // namespace varnock
