#pragma once

#include <filesystem>
#include <string>

#include "engine/core/signal.h"

/// Stands in for a phone's share sheet: what is shared goes to the clipboard.
namespace varnock::platform::ShareSheet {

struct Content {
    std::string subject;
    std::string text;
    /// A picture that goes with the text, or empty.
    std::filesystem::path file;
    std::string mimeType = "text/plain";
};

/// Somebody should tell the player. The flag says whether the clipboard took the text.
inline Signal<const Content&, bool> shared;

void Share(const Content& content);

}  // namespace varnock::platform::ShareSheet
