/*
 * Copies the text to the clipboard, then signals the content and the result.
 */
#include "platform/phone/sharing.h"

#include "platform/phone/links.h"

namespace varnock::platform::ShareSheet {

void Share(const Content& content) {
    shared(content, CopyToClipboard(content.text));
}

}  // namespace varnock::platform::ShareSheet
