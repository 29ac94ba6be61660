#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnock::platform {

class Saver;

/// A local log of what a phone would have sent or done. The oldest lines make room for new ones.
class Journal {
public:
    static constexpr std::size_t MAX_BYTES = 64 * 1024;

    /// Carries on from the file `name` of the saver's folder.
    Journal(Saver& saver, std::string name);

    /// Adds one line, led by the date and time.
    void Add(std::string_view line);
    const std::string& Text() const { return text_; }
    void Save();

private:
    Saver& saver_;
    std::string name_;
    std::string text_;
    bool changed_ = false;
};

}  // namespace varnock::platform
