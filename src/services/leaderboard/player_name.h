#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnock::Mavo::PlayerName {

/// Empty, or only white space.
bool IsBlank(std::string_view text);
/// What a typed name becomes: without punctuation, then trimmed. Nothing when it has fewer than 3 or more
/// than 16 letters before trimming.
std::optional<std::string> Clean(std::string_view typed);

}  // namespace varnock::Mavo::PlayerName
