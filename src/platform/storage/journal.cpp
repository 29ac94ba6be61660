/*
 * Keeps the whole log in memory, loaded once from the saver, and hands all of it back on a save if
 * lines were added since.
 */
#include "platform/storage/journal.h"

#include <algorithm>
#include <utility>

#include "platform/codecs/dates.h"
#include "platform/storage/saver.h"

namespace varnock::platform {

Journal::Journal(Saver& saver, std::string name) : saver_(saver), name_(std::move(name)) {
    text_ = saver_.Read(name_).value_or("");
}

void Journal::Add(std::string_view line) {
    std::string entry = FormatIsoDate(std::chrono::floor<std::chrono::seconds>(Calendar::Now())) + " ";
    entry += line;
    // A line break inside the text would split the entry, and trimming, which cuts after a
    // newline, could then leave half of it.
    std::ranges::replace(entry, '\n', ' ');
    text_ += entry + '\n';
    // Dropping half at a time spares most lines the cost of moving the text.
    if (text_.size() > MAX_BYTES) text_.erase(0, text_.find('\n', text_.size() - MAX_BYTES / 2) + 1);
    changed_ = true;
}

void Journal::Save() {
    if (std::exchange(changed_, false)) saver_.Save(name_, text_, Saver::Worth::Disposable);
}

}  // namespace varnock::platform
