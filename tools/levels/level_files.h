#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/templates/template.h"
#include "tools/arguments.h"
#include "tools/stored_shots.h"

namespace varnock {

/// The levels that the remaining words name, such as "forest/lob" or all of "desert". Without words, every
/// level of the three worlds and of the challenge pool.
std::vector<Template> LevelsNamed(Arguments& words);

/// A level's file, whose end from `notes:` on is the plan of its shots: a `shots:` line and one line for each
/// shot. Blank lines and comments may come between them.
class ShotPlanFile {
public:
    /// Throws, naming the file and the line, when anything but the plan follows `notes:`.
    explicit ShotPlanFile(std::filesystem::path file);
    explicit ShotPlanFile(const Template& level) : ShotPlanFile(Content::Path(level.File())) {}

    /// Writes the file whole, or leaves it as it was: these shots on the plan's lines, one for each, with the
    /// comments that those lines had.
    void Store(const std::vector<Shot>& shots) const;

private:
    struct Line {
        std::string text;
        /// Of a shot's line; the rest of its text is replaced.
        std::string indent;
        std::string comment;
        std::size_t commentColumn = 0;
        bool isShot = false;
    };

    std::filesystem::path file_;
    /// Up to and with the `notes:` line.
    std::string head_;
    std::vector<Line> plan_;
};

}  // namespace varnock
