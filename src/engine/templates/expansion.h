#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/templates/template.h"

namespace varnock {

/// A template's tree with its parameters filled in and every `use` and `override` carried out.
Node ExpandTemplate(const Template& source);

/// Components are capitalised, but for a few registered ones; an object's own properties never are.
bool IsComponentKey(const std::string& key);

}  // namespace varnock
