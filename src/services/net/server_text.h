#pragma once

#include <string>

#include "platform/codecs/json_fwd.h"

namespace varnock::Mavo {

/// A reply's member that players will read, as one line of bounded length. Empty when it is missing.
std::string ReadShownText(const Json& object, const char* name);

}  // namespace varnock::Mavo
